#include "services/widgets/mrec_room.h"

#include <algorithm>

#include "services/ads/ads_manager.h"

MRecRoom::Fit MRecRoom::FitAbove(float roomHeight, float windowHeight, float adTop, float margin) {
    const float centre = roomHeight / 2;
    const float restBottom = centre - windowHeight / 2;
    const float foot = adTop + margin;
    if (adTop <= 0 || windowHeight <= 0 || restBottom >= foot) return {};
    // As high as the screen's top allows (a window taller than the room keeps its top).
    const float top = std::max(centre + windowHeight / 2, roomHeight - margin);
    const float scale = std::clamp((top - foot) / windowHeight, 0.0f, 1.0f);
    // Scaled about the room's centre, where the window's centre rests; then its foot put on `foot`.
    return {scale, foot + scale * windowHeight / 2 - centre};
}

MRecRoom* MRecRoom::Around(platform::ui::RectTransform& window) {
    platform::ui::RectTransform* room = platform::ui::RectTransform::Create("MRecRoom", window.Parent());
    room->SetAnchors({0, 0}, {1, 1});
    room->SetSizeDelta({0, 0});
    room->SetAnchoredPosition({0, 0});
    room->SetSiblingIndex(window.GetSiblingIndex());
    window.SetParent(room, false);
    auto* keep = room->gameObject().AddComponent<MRecRoom>();
    keep->room = room;
    keep->window = &window;
    return keep;
}

void MRecRoom::LateUpdate() {
    if (!room || !window) return;
    const platform::ui::RectTransform* screen = room->ParentRect();
    Fit fit;
    if (std::optional<platform::Rect> ad = AdsManager::GetShownMRecAreaInPx(); ad && screen != nullptr) {
        // The ad is in screen pixels; the room's parent gives pixels per unit (its canvas's scale
        // and any scale of the layers above it).
        const auto corners = screen->GetWorldCorners();
        const float height = screen->Size().y;
        const float pixelsPerUnit = height > 0 ? (corners[1].y - corners[0].y) / height : 0;
        if (pixelsPerUnit > 0) fit = FitAbove(height, window->Size().y, (ad->yMax() - corners[0].y) / pixelsPerUnit, margin);
    }
    const platform::Vector3 scale{fit.scale, fit.scale, 1};
    const platform::Vector2 position{0, fit.shift};
    if (room->LocalScale() != scale) room->SetLocalScale(scale);
    if (room->AnchoredPosition() != position) room->SetAnchoredPosition(position);
}
