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
#include <vector>

#include "platform/math/vector2.h"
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

// The headless stand-in: records the changes.
class RecordingCursorBackend final : public CursorBackend {
public:
    struct Change {
        bool custom = false;  // false: back to the default
        int width = 0, height = 0;
        int hotX = 0, hotY = 0;
        friend bool operator==(const Change&, const Change&) = default;
    };
    void Show(const Texture& picture, int hotX, int hotY) override {
        changes.push_back({true, picture.Width(), picture.Height(), hotX, hotY});
    }
    void ShowDefault() override { changes.push_back({}); }

    std::vector<Change> changes;
};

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
