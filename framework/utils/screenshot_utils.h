// Tolm::Utils::TakeScreenShotUtils: saves the screen as a PNG in the player's data folder and
// offers it to the platform's share step.
//
//   shot->ShareScreenshot();     // writes <data folder>/ScreenShot/2024-03-15-142501.png
//
// The capture runs as a routine on this object: it marks itself busy, waits for the end of the
// frame (everything drawn), reads the whole screen, encodes it as PNG, logs "Path <folder>",
// writes the file named by the local date and time "yyyy-MM-dd-HHmmss" and hands it to the
// share step, which has nowhere to go on this platform and does nothing. A capture asked for
// while one is busy is refused, so two calls in one frame make one picture. A capture that
// cannot write its file logs an error and clears the busy flag, so the next one can try again.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/component.h"
#include "platform/input/key_code.h"
#include "platform/routine.h"

namespace Tolm::Utils {

class TakeScreenShotUtils : public platform::Component {
public:
    static constexpr const char* kFolder = "ScreenShot";

    platform::KeyCode keyCodeTakeScreenShot = platform::KeyCode::Space;  // read by nothing
    float startX = 0.0f, startY = 0.0f;                                   // read by nothing
    std::int32_t valueX = 0, valueY = 0;                                  // read by nothing
    bool isProcessing = false;  // a capture is running

    // Starts CaptureScreenshot on this object unless one is running.
    void ShareScreenshot();
    // The capture routine (see above).
    platform::Routine CaptureScreenshot();

private:
    // The platform's share sheet; none on this platform.
    void Share(const std::filesystem::path& file);
};

}  // namespace Tolm::Utils
