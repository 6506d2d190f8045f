#pragma once
// Cursor: the system mouse cursor: a picture with a hot spot, or the system's default arrow.
// Game code sets it through the static calls; the desktop window installs a backend that shows
// it (SDL colour cursors). Without one (headless, tests) a RecordingCursorBackend of the engine
// stands in and keeps every change asked for.
//
//     platform::Cursor::Set(brush, {2, 30});   // the hot spot in pixels from the top-left corner
//     platform::Cursor::Restore();             // the default arrow again
//
// Asking for what is shown already (the same picture at the same version and hot spot, or the
// default while the default shows) reaches no backend, so a component may ask every frame. The
// hot spot is clamped into the picture; a missing or empty picture means the default. Per engine:
// a fresh engine starts with the default cursor. Main thread only.

#include <memory>

#include "platform/input/cursor_backend.h"
#include "platform/input/recording_cursor_backend.h"
#include "platform/math/vector2.h"
#include "platform/texture.h"

namespace platform {

class Cursor {
public:
    // Shows `picture` as the cursor with its hot spot at `hotspot` (pixels from the top-left).
    static void Set(std::shared_ptr<const Texture> picture, Vector2 hotspot);
    // The default cursor again.
    static void Restore();

    // A picture of Set shows now (not the default).
    static bool IsCustom();
    // The picture shown (null for the default) and its hot spot as given to the backend.
    static const std::shared_ptr<const Texture>& Picture();
    static Vector2 Hotspot();

    // Installs the backend that shows the cursor (not owned; null: the recording stand-in) and
    // shows the current cursor on it when that is a picture. The installer removes it before it
    // goes away.
    static void SetBackend(CursorBackend* backend);
    // The current engine's stand-in.
    static RecordingCursorBackend& Recording();
};

}  // namespace platform
