#pragma once
// The SDL key codes the platform reports, as platform KeyCodes. Internal to platform/sdl.

#include <SDL_keycode.h>

#include "platform/input/key_code.h"

namespace platform::sdl {

// KeyCode::None for keys the platform does not report.
KeyCode ToKeyCode(SDL_Keycode key);

}  // namespace platform::sdl
