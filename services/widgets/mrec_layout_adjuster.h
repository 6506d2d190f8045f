#pragma once
// MrecLayoutAdjuster: lets a screen's content box grow into the space kept for a banner or
// medium rectangle when banners are removed. Each time it becomes active it puts the box's
// anchors back as laid out and, with banners removed, moves the lower edge (portrait; the left
// edge otherwise) to _minAnchorLeftBottom when that is 0 or more, else the upper (right) edge to
// _minAnchorRightTop.

#include "platform/component.h"
#include "platform/math/vector2.h"

namespace platform::ui {
class RectTransform;
}

class MrecLayoutAdjuster : public platform::Component {
public:
    platform::ui::RectTransform* _rectBoxContent = nullptr;
    float _minAnchorLeftBottom = -1;
    float _minAnchorRightTop = 0.9f;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Vector2 _anchorMinOrg;
    platform::Vector2 _anchorMaxOrg;
};
