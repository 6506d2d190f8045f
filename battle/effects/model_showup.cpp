/*
 * Sets absolute local values, so a repeated Init never adds a second turn or scale.
 */
#include "battle/effects/model_showup.h"

#include "platform/transform.h"

void ModelShowup::Init(bool isPlayer) {
    if (!isPlayer) transform().SetLocalEulerAngles(platform::Vector3(0, 0, 180));
    transform().SetLocalScale(platform::Vector3(_scaleUp, _scaleUp, _scaleUp));
}
