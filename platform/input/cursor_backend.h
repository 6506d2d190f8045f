#pragma once
// CursorBackend: what shows the system cursor for platform::Cursor (the window's SDL cursors, or
// the headless RecordingCursorBackend).

#include "platform/texture.h"

namespace platform {

// What shows the cursor: one change at a time, never a repeat.
class CursorBackend {
public:
    virtual ~CursorBackend() = default;
    // `hotX`, `hotY`: pixels from the picture's top-left corner, inside the picture.
    virtual void Show(const Texture& picture, int hotX, int hotY) = 0;
    virtual void ShowDefault() = 0;
};

}  // namespace platform
