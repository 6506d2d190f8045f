/*
 * Turns press, move and release calls into per-frame input that readers can poll. Held flags last
 * until the release, while the down and up flags, typed text and scroll pile up during a frame
 * until EndFrame clears them. Presses of what is held and releases of what is not are ignored, so
 * a repeat makes no second edge. A lifted finger stays in the touch list with its last phase until
 * EndFrame, so readers still get to see it.
 */
#include "platform/input/input_state.h"

#include <algorithm>
#include <cassert>

namespace platform {
namespace {
bool ValidButton(int button) { return button >= 0 && button < InputState::kMouseButtons; }
}  // namespace

void InputState::PressMouseButton(int button) {
    if (!ValidButton(button) || mouseHeld_[button]) return;
    mouseHeld_[button] = true;
    mouseDown_[button] = true;
}

void InputState::ReleaseMouseButton(int button) {
    if (!ValidButton(button) || !mouseHeld_[button]) return;
    mouseHeld_[button] = false;
    mouseUp_[button] = true;
}

bool InputState::GetMouseButton(int button) const { return ValidButton(button) && mouseHeld_[button]; }
bool InputState::GetMouseButtonDown(int button) const { return ValidButton(button) && mouseDown_[button]; }
bool InputState::GetMouseButtonUp(int button) const { return ValidButton(button) && mouseUp_[button]; }

void InputState::PressKey(KeyCode key) {
    // Count is the size of the bitsets, and test throws on an index at or past it, so the range
    // check must come first.
    if (key == KeyCode::None || key >= KeyCode::Count || keysHeld_.test(Index(key))) return;
    keysHeld_.set(Index(key));
    keysDown_.set(Index(key));
}

void InputState::ReleaseKey(KeyCode key) {
    if (key == KeyCode::None || key >= KeyCode::Count || !keysHeld_.test(Index(key))) return;
    keysHeld_.reset(Index(key));
    keysUp_.set(Index(key));
}

Touch* InputState::FindTouch(int fingerId) {
    for (Touch& t : touches_) {
        // Lifted fingers are passed over, so an id that goes down again in the same frame gets a
        // new entry beside the ended one.
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    }
    return nullptr;
}

void InputState::TouchDown(int fingerId, Vector2 screenPoint) {
    if (FindTouch(fingerId)) {
        TouchMove(fingerId, screenPoint);
        return;
    }
    touches_.push_back({fingerId, screenPoint, Vector2::zero, TouchPhase::Began});
}

void InputState::TouchMove(int fingerId, Vector2 screenPoint) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    // Steps add up over the frame: a finger at x 10 that moves to 14 and then to 20 reports a
    // delta of 10.
    t->deltaPosition += screenPoint - t->position;
    t->position = screenPoint;
    // A finger that went down this frame still reports Began.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::TouchUp(int fingerId, Vector2 screenPoint, bool canceled) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    t->deltaPosition += screenPoint - t->position;
    t->position = screenPoint;
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

void InputState::ReleaseAll() {
    for (int b = 0; b < kMouseButtons; ++b) ReleaseMouseButton(b);
    for (size_t k = 1; k < keysHeld_.size(); ++k) {
        if (keysHeld_.test(k)) ReleaseKey(static_cast<KeyCode>(k));
    }
    for (Touch& t : touches_) {
        // A finger that lifted earlier in the frame keeps Ended; the others become Canceled.
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    }
}

bool InputState::AnyKeyDown() const {
    if (keysDown_.any()) return true;
    if (std::find(mouseDown_.begin(), mouseDown_.end(), true) != mouseDown_.end()) return true;
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool InputState::AnyKey() const {
    if (keysHeld_.any()) return true;
    if (std::find(mouseHeld_.begin(), mouseHeld_.end(), true) != mouseHeld_.end()) return true;
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

const Touch& InputState::GetTouch(int index) const {
    assert(index >= 0 && index < TouchCount() && "GetTouch: index must be below TouchCount()");
    return touches_[static_cast<size_t>(index)];
}

void InputState::EndFrame() {
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    keysDown_.reset();
    keysUp_.reset();
    typedText_.clear();
    scrollDelta_ = Vector2::zero;
    // Lifted fingers must go before the loop below, which would otherwise mark them Stationary and
    // bring them back as touching.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero;
    }
}

}  // namespace platform
