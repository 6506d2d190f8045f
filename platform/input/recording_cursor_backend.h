#pragma once
// RecordingCursorBackend: the headless stand-in for the system cursor: keeps every change it is
// asked to show, for tests.

#include <vector>

#include "platform/input/cursor_backend.h"

namespace platform {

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

}  // namespace platform
