/*
 * Answers whether the pointer went down, is down or came up by asking mouse button 0 first and the
 * touch at index 0 only when the mouse says no, keeping no state between calls.
 */
#include "cards/internal/card_pointer.h"

#include "platform/input/input.h"

namespace cards_internal {
namespace {

const platform::Touch* FirstTouch() {
    return platform::Input::TouchCount() > 0 ? &platform::Input::GetTouch(0) : nullptr;
}

}  // namespace

bool CardPointer::Down() {
    if (platform::Input::GetMouseButtonDown(0)) return true;
    const platform::Touch* touch = FirstTouch();
    return touch && touch->phase == platform::TouchPhase::Began;
}

bool CardPointer::Held() {
    if (platform::Input::GetMouseButton(0)) return true;
    const platform::Touch* touch = FirstTouch();
    return touch && touch->phase != platform::TouchPhase::Ended && touch->phase != platform::TouchPhase::Canceled;
}

bool CardPointer::Up() {
    if (platform::Input::GetMouseButtonUp(0)) return true;
    const platform::Touch* touch = FirstTouch();
    return touch && (touch->phase == platform::TouchPhase::Ended || touch->phase == platform::TouchPhase::Canceled);
}

platform::Vector2 CardPointer::Position() {
    // A held mouse button wins over a finger here as in Held, so the point and the pressed state
    // come from the same device.
    if (const platform::Touch* touch = FirstTouch(); touch && !platform::Input::GetMouseButton(0)) {
        return touch->position;
    }
    return platform::Input::MousePosition();
}

}  // namespace cards_internal
