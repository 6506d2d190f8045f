// Tolm::HoldButtonInTime: an action that fires only after a key or a button has been held for a
// set time, with a progress bar. By default: the Escape key held for more than one second.
//
//     hold->TypeHold = Tolm::HoldButtonInTime::ETypeHold::Button;
//     hold->bar = &barObject->transform();         // filled along x
//     hold->Completed.AddListener([] { OpenDebugPanel(); });
//
// Each frame while held the object pops in to (1, 1, 1) (BounceEaseOut over `speed`, through the
// framework's Tolm::Tweener, which the scene must hold) and the held time grows by the frame's game
// time; a release drops it to 0. The bar's x scale is held time / timeCompleted and keeps growing
// past 1. Completed fires once per lifetime, when the held time first exceeds timeCompleted; the
// object is not shrunk back after a hold.
// In Button mode a click notification starts the hold and a pointer release ends it.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_event.h"

namespace Tolm {

class HoldButtonInTime : public platform::Component,
                         public platform::ui::IPointerEnterHandler,
                         public platform::ui::IPointerExitHandler,
                         public platform::ui::IPointerClickHandler,
                         public platform::ui::IPointerUpHandler {
public:
    enum class ETypeHold : std::int32_t { Button = 0, Keyboard = 1 };

    ETypeHold TypeHold = ETypeHold::Keyboard;
    // The object's scale before the first hold.
    platform::Vector3 hiddenSize{0, 0, 0};
    // Seconds of the pop-in tween while held.
    float speed = 0.3f;
    // Optional progress bar, filled along x.
    platform::Ref<platform::Transform> bar;
    // Seconds of holding needed.
    float timeCompleted = 1.0f;
    platform::ui::UiEvent<> Completed;
    // Seconds held so far in the current hold.
    float escHeldFor = 0.0f;
    bool isCompleted = false;
    bool isProgress = false;

    HoldButtonInTime() = default;
    HoldButtonInTime(const HoldButtonInTime& other) = default;

    void Start() override;
    void Update() override;

    void OnPointerEnter(platform::ui::PointerEventData& eventData) override { (void)eventData; }
    void OnPointerExit(platform::ui::PointerEventData& eventData) override { (void)eventData; }
    // Starts a hold (Button mode).
    void OnPointerClick(platform::ui::PointerEventData& eventData) override;
    // Ends a hold (Button mode).
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;
    // Scheduled 2 s after the last held frame; does nothing.
    void HideText() {}
    // Fires Completed.
    void OnCompleted() { Completed.Invoke(); }

    void RemapReferences(const platform::CloneMap& map) override { map.Remap(bar); }

private:
    bool Held();
    bool wasHeld_ = false;
};

}  // namespace Tolm
