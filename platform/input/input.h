#pragma once
// Input: static access to the polled input of the current engine, for game code.
//
//     if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) ...
//     if (platform::Input::GetMouseButtonDown(0)) tap(platform::Input::MousePosition());
//
// The state belongs to the running engine: it is made on first use, cleared of its one-frame edges
// at the end of every frame (last end-of-frame hook) and dropped with the engine, so every test's
// engine starts with nothing pressed. The window, or a test, writes into State().

#include "platform/input/input_state.h"

namespace platform {

class Input {
public:
    // The current engine's input state (asserts without an engine).
    static InputState& State();

    static Vector2 MousePosition() { return State().MousePosition(); }
    static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
    static Vector2 MouseScrollDelta() { return State().MouseScrollDelta(); }
    static bool GetKey(KeyCode key) { return State().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
    static bool AnyKey() { return State().AnyKey(); }
    static bool AnyKeyDown() { return State().AnyKeyDown(); }
    static int TouchCount() { return State().TouchCount(); }
    static const Touch& GetTouch(int index) { return State().GetTouch(index); }
};

}  // namespace platform
