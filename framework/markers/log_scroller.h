// LogScroller: an on-screen log list (UIState, ui_state.h, holds one).
//
//   scroller->Log("pack opened");   // a new line at the top: "<time>\npack opened\n"
//   scroller->ClearLogs();
//
// Each line is a UI text label on a new object "text-<n>" (n counting from 0) placed first
// under `_content`; `texts` keeps the entries newest first. The time stamp is the local time
// of the engine's clock as "M/d/yyyy hh:mm:ss tt". The UI has one font, which every line uses.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

class LogScroller : public platform::Component {
public:
    static constexpr const char* DATE_FORMAT = "M/d/yyyy hh:mm:ss tt";

    platform::Ref<platform::GameObject> _content;  // the list container; set by the scene
    std::vector<std::string> texts;                // newest first
    std::int32_t index = 0;                        // lines created so far

    // Adds a line with `text` at the top of the list; nothing without a container.
    void Log(const std::string& text);
    // Empties `texts` and destroys every line object.
    void ClearLogs();

    void RemapReferences(const platform::CloneMap& map) override { map.Remap(_content); }
};
