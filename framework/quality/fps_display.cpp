/*
 * Builds the overlay once in Start, then rewrites its label on every Update with the text from
 * Format. Start takes all sizes from a single reading of the screen and leaves the label in
 * fpsText, which Update tests before writing.
 */
#include "framework/quality/fps_display.h"

#include <cstdint>
#include <string>

#include "platform/render/screen.h"
#include "platform/time.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace Tolm {

namespace {
constexpr int kBestFitMaxSize = 100;
}

void FPSDisplay::Start() {
    const int w = platform::Screen::Width();
    const int h = platform::Screen::Height();

    auto* canvas = gameObject().AddComponent<platform::ui::Canvas>();
    canvas->renderMode = platform::ui::RenderMode::ScreenSpaceOverlay;
    auto* scaler = gameObject().AddComponent<platform::ui::CanvasScaler>();
    scaler->uiScaleMode = platform::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = platform::Vector2(static_cast<float>(w), static_cast<float>(h));
    fpsCanvas = canvas;

    // Whole-number division: a height of 1080 gives a strip of 43.
    const int stripHeight = h / 25;
    platform::ui::RectTransform* strip = platform::ui::RectTransform::Create("FPS Text", &transform());
    auto* text = strip->gameObject().AddComponent<platform::ui::Text>();
    // Multiplying before dividing keeps precision: 2 * 1080 / 65 is 33, while 2 * (1080 / 65)
    // would be 32.
    text->SetFontSize(2 * h / 65);
    text->alignment = platform::ui::TextAnchor::UpperRight;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = kBestFitMaxSize;
    strip->SetSizeDelta(platform::Vector2(static_cast<float>(w), static_cast<float>(stripHeight)));
    // Half the height left over, as an upward offset: (1080 - 43) / 2 = 518.
    strip->SetLocalPosition(platform::Vector3(0, static_cast<float>((h - stripHeight) / 2), 0));
    fpsText = text;
}

void FPSDisplay::Update() {
    if (fpsText) fpsText->SetText(Format(platform::Time::UnscaledDeltaTime()));
}

std::string FPSDisplay::Format(float deltaSeconds) {
    // A frame of no time would divide by zero; it shows 0 fps.
    const auto fps = deltaSeconds > 0.0f ? static_cast<std::int64_t>(1.0f / deltaSeconds) : 0;
    // Both casts drop the fraction: 0.0167 s gives 59.88 and 16.7, shown as "59 fps/16 msec ".
    const auto ms = static_cast<std::int64_t>(deltaSeconds * 1000.0f);
    return std::to_string(fps) + " fps/" + std::to_string(ms) + " msec ";
}

void FPSDisplay::RemapReferences(const platform::CloneMap& map) {
    map.Remap(fpsCanvas);
    map.Remap(fpsText);
}

}  // namespace Tolm
