/*
 * Hides a section's rows before a refill, then sizes the section to its new rows and returns the
 * height by which the caller places the next one.
 */
#include "cards/album/group_card.h"

#include <cmath>
#include <string>

void GroupCard::Clear() {
    if (!content) return;
    const std::size_t n = content->ChildCount();
    // Written as i + 1 < n because n - 1 would wrap around for a content without children.
    for (std::size_t i = 0; i + 1 < n; ++i) content->GetChild(i).gameObject().SetActive(false);
}

float GroupCard::FillData(int numCard, int numTotalCard, float heightContent) {
    if (countCard) countCard->SetText(std::to_string(numCard));
    if (totalCard) totalCard->SetText("/" + std::to_string(numTotalCard));
    float height = heightContent;
    if (content) {
        content->SetSizeDelta({content->SizeDelta().x, heightContent});
        height += std::abs(content->AnchoredPosition().y);
    }
    if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&transform())) {
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
    return height;
}
