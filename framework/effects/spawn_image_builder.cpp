/*
 * Configures and starts the registered flying-icon effect by writing straight into it. The builder
 * stores no settings and resets none, so a chain that leaves out a setter runs with whatever value
 * the effect holds at that moment, including one written through an earlier builder. Setters
 * therefore have to come before the build call that is meant to use them.
 */
#include "framework/effects/spawn_image_builder.h"

#include <stdexcept>
#include <utility>

#include "framework/utils/canvas_utils.h"
#include "platform/camera.h"

SpawnImageBuilder::SpawnImageBuilder() : _img(ImageMoveAnimationUI::Instance()) {
    if (!_img) {
        throw std::logic_error(
            "SpawnImageBuilder: no flying-icon effect is registered; place an ImageMoveAnimationUI on the UI canvas");
    }
}

// Setters and build calls reach the effect through here, because it can disappear after the
// constructor's check while the builder is still held.
ImageMoveAnimationUI& SpawnImageBuilder::Img() const {
    if (!_img) throw std::logic_error("SpawnImageBuilder: the flying-icon effect it was made for is gone");
    return *_img;
}

SpawnImageBuilder& SpawnImageBuilder::SetIndexIcon(int indexIcon) {
    Img().indexIcon = indexIcon;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetStartTransform(platform::Transform* startPoint) {
    Img().pointSpawn = startPoint;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetStartPosition(platform::Transform* transform,
                                                       platform::ui::RectTransform* rectTransformCanvas) {
    // The arguments and the camera are checked before the effect is touched, so a call that throws
    // leaves the old start position in place.
    if (!transform || !rectTransformCanvas) {
        throw std::invalid_argument("SpawnImageBuilder::SetStartPosition: a transform and the canvas are needed");
    }
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) throw std::logic_error("SpawnImageBuilder::SetStartPosition: the scene has no main camera");
    // The conversion happens once, here, so the transform and the camera must already stand where
    // the effect is meant to begin.
    Img().startPosition = Tolm::Utils::CanvasUtils::WorldToCanvasPosition(*rectTransformCanvas, *camera, *transform);
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetEndPoint(platform::Transform* endPoint) {
    Img().target = endPoint;
    return *this;
}

// The vector's x is the lower bound and its y the upper one: SetRandomX(-30, 30) arrives here as
// (-30, 30).
SpawnImageBuilder& SpawnImageBuilder::SetRandomX(platform::Vector2 randomX) {
    Img().randomX = randomX;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetRandomY(platform::Vector2 randomY) {
    Img().randomY = randomY;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetTimeDrop(float timeDrop) {
    Img().timeDrop = timeDrop;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetSpeedDrop(float speedDrop) {
    Img().speedDrop = speedDrop;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetTimeFly(float timeFly) {
    Img().timeFly = timeFly;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetSpeedFly(float speedFly) {
    Img().speedFly = speedFly;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetNumberOfCoins(int numberOfCoins) {
    Img().numberOfCoins = numberOfCoins;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetDelayMove(float delayMove) {
    Img().delayMove = delayMove;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetTimeDestroyed(float timeDestroyed) {
    Img().timeDestroyed = timeDestroyed;
    return *this;
}

SpawnImageBuilder& SpawnImageBuilder::SetOnCompleted(float delay, Callback onCompleted) {
    // One lookup serves all three writes. The old callback is dropped first, so it is never paired
    // with the new delay.
    ImageMoveAnimationUI& img = Img();
    img.onCompleted = nullptr;
    img.delaySetOnCompleted = delay;
    img.onCompleted = std::move(onCompleted);
    return *this;
}

// Pairs with SetStartTransform. SetStartPosition writes a separate field, which is meant for
// BuildWithPosition.
void SpawnImageBuilder::BuildWithTransform() { Img().BuildWithTransform(); }

void SpawnImageBuilder::BuildWithPosition() { Img().BuildWithPosition(); }

// Hands its points and icon index over as arguments and leaves the settings written by
// SetStartTransform, SetEndPoint and SetIndexIcon unchanged.
void SpawnImageBuilder::BuildRewardWithTransform(platform::Vector3 startPoint, platform::Vector3 endPos,
                                                 int indIcon) {
    Img().SpawnRewardWithPosition(startPoint, endPos, indIcon);
}
