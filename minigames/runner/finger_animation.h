// FingerAnimation: the tutorial finger on the runner's start panel, sliding from one side to the
// other and back, to show that the card is steered by sliding.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

class FingerAnimation : public platform::Component {
public:
    // ---- scene data ----
    std::vector<platform::Ref<platform::ui::RectTransform>> destinations;  // two
    float speed = 300.0f;  // UI units per second

    // ---- state ----
    bool movingLeft = false;

    FingerAnimation() = default;
    FingerAnimation(const FingerAnimation& other)
        : Component(other), destinations(other.destinations), speed(other.speed), movingLeft(other.movingLeft) {}

    void Awake() override { rect_ = GetComponent<platform::ui::RectTransform>(); }
    void OnEnable() override { MoveToDestination(); }
    void OnDisable() override { tween_.Kill(); }
    // To destinations[1] when moving left, else destinations[0], over its distance / speed, out-sine;
    // then the other way.
    void MoveToDestination();

    void RemapReferences(const platform::CloneMap& map) override {
        for (auto& destination : destinations) map.Remap(destination);
    }

private:
    platform::Ref<platform::ui::RectTransform> rect_;
    platform::Tween tween_;
};
