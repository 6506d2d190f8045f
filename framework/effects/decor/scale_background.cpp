/*
 * Picks anchors and size from the screen's aspect ratio, stopping with a logged error when the
 * transform is no UI rectangle.
 */
#include "framework/effects/decor/scale_background.h"

#include "platform/log.h"
#include "platform/render/screen.h"

namespace Tolm {

void ScaleBackground::Scale() {
    auto* rect = dynamic_cast<platform::ui::RectTransform*>(&transform());
    if (!rect) {
        platform::Log::Error("ScaleBackground: the object is not a UI rectangle");
        return;
    }
    // 1080 x 1920 gives 0.5625 and takes the wide branch; 1080 x 2400 gives 0.45 and takes the
    // other.
    const float ratio = static_cast<float>(platform::Screen::Width()) / static_cast<float>(platform::Screen::Height());
    if (ratio > kWideRatio) {
        rect->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
        rect->SetSizeDelta({0.0f, 4096.0f});
    } else {
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
        rect->SetSizeDelta({3072.0f, 0.0f});
    }
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Tolm
