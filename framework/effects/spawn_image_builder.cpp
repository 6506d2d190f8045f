#include "framework/effects/spawn_image_builder.h"

#include <stdexcept>
#include <utility>

SpawnImageBuilder::SpawnImageBuilder() : _img(ImageMoveAnimationUI::Instance()) {
    if (!_img) {
        throw std::logic_error(
            "SpawnImageBuilder: no flying-icon effect is registered; place an ImageMoveAnimationUI on the UI canvas");
    }
}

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
    (void)transform;
    (void)rectTransformCanvas;
    throw std::logic_error("SpawnImageBuilder::SetStartPosition: the canvas conversion is not available yet");
}

SpawnImageBuilder& SpawnImageBuilder::SetEndPoint(platform::Transform* endPoint) {
    Img().target = endPoint;
    return *this;
}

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
    ImageMoveAnimationUI& img = Img();
    img.onCompleted = nullptr;
    img.delaySetOnCompleted = delay;
    img.onCompleted = std::move(onCompleted);
    return *this;
}

void SpawnImageBuilder::BuildWithTransform() { Img().BuildWithTransform(); }

void SpawnImageBuilder::BuildWithPosition() { Img().BuildWithPosition(); }

void SpawnImageBuilder::BuildRewardWithTransform(platform::Vector3 startPoint, platform::Vector3 endPos,
                                                 int indIcon) {
    Img().SpawnRewardWithPosition(startPoint, endPos, indIcon);
}
