/*
 * Classifies the screen by its side ratio; sorting the sides first makes portrait and landscape
 * give the same answer.
 */
#include "framework/markers/multi_screen.h"

#include <algorithm>

#include "platform/render/screen.h"

namespace {
constexpr float kTabletRatio = 1.65f;
}

bool MultiScreen::IsIPad() {
    const int width = platform::Screen::Width();
    const int height = platform::Screen::Height();
    const int shortSide = std::min(width, height);
    const int longSide = std::max(width, height);
    // Keeps a zero side out of the division.
    if (shortSide <= 0) return false;
    return static_cast<float>(longSide) / static_cast<float>(shortSide) < kTabletRatio;
}
