/*
 * Builds the common pieces of a mini-game screen out of theme widgets and fixes their rectangles.
 * A screen starts from DialogRoot, which gives a hidden root of known size, and hangs the
 * backdrop, popup and rows beneath it. Place and Anchor do the positioning by pulling a
 * rectangle's anchors to a single point, so its size no longer follows the parent's. StarRow and
 * CoinRow hand back just the widgets that a screen changes later, the stars and the amount label.
 */
#include "minigames/internal/screen_parts.h"

#include "framework/ui/ui_factory.h"
#include "platform/ui/theme.h"

namespace MiniGameScreenParts {

using platform::Vector2;
using platform::ui::RectTransform;

namespace {
constexpr float kScreenWidth = 540;
constexpr float kScreenHeight = 960;
}  // namespace

RectTransform* DialogRoot(const std::string& name) {
    RectTransform* root = Tolm::Ui::Rect(nullptr, name, {kScreenWidth, kScreenHeight});
    // The caller has to activate the root before anything built under it can be seen.
    root->gameObject().SetActive(false);
    return root;
}

platform::ui::StyleBoxGraphic* Backdrop(platform::Transform* root, bool blocksPointer, const char* variation) {
    platform::ui::StyleBoxGraphic* box = Tolm::Ui::Panel(root, variation, "Backdrop");
    // Stretched to the root's edges, so the backdrop takes its size from the root.
    Tolm::Ui::Stretch(box->gameObject().GetComponent<RectTransform>());
    box->raycastTarget = blocksPointer;
    return box;
}

RectTransform* Popup(platform::Transform* root, Vector2 size, const std::string& title) {
    auto* panel = Tolm::Ui::Panel(root, "popup", "Popup")->gameObject().GetComponent<RectTransform>();
    Place(panel, {0, 0}, size);
    platform::ui::Text* label = Tolm::Ui::Label(panel, title, "title", platform::ui::TextAnchor::MiddleCenter, "Title");
    // Hung 50 below the middle of the top edge, so the title keeps its distance from the top
    // whatever the popup's height.
    Anchor(label->gameObject().GetComponent<RectTransform>(), {0.5f, 1.0f}, {0, -50});
    return panel;
}

std::vector<platform::Ref<platform::ui::Image>> StarRow(platform::Transform* parent, int count, float y, float size) {
    std::vector<platform::Ref<platform::ui::Image>> stars;
    RectTransform* row = Tolm::Ui::Rect(parent, "Stars", {size * static_cast<float>(count), size});
    row->SetAnchoredPosition({0, y});
    for (int i = 0; i < count; ++i) {
        // Centres the row on zero with a tenth of a star between neighbours: three stars of size
        // 100 stand at -110, 0 and 110.
        const Vector2 at{(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * size * 1.1f, 0};
        auto* slot = Tolm::Ui::Box(row, "icon_frame", {}, "Slot" + std::to_string(i + 1));
        // The slot is decoration and must not catch taps.
        slot->raycastTarget = false;
        Place(slot->gameObject().GetComponent<RectTransform>(), at, {size * 0.9f, size * 0.9f});
        platform::ui::Image* star = Tolm::Ui::Icon(row, "icon_star", size, "Star" + std::to_string(i + 1));
        star->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition(at);
        // Just the stars are returned, in order from the left; hiding one leaves its slot showing.
        stars.emplace_back(star);
    }
    return stars;
}

platform::ui::Text* CoinRow(platform::Transform* parent, float y) {
    RectTransform* row = Tolm::Ui::Rect(parent, "Coins", {300, 72});
    row->SetAnchoredPosition({0, y});
    platform::ui::Image* icon = Tolm::Ui::Icon(row, "icon_gold", 64, "CoinIcon");
    icon->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({-60, 0});
    platform::ui::Text* amount = Tolm::Ui::Label(row, "0", "gold", platform::ui::TextAnchor::MiddleLeft, "Amount");
    amount->SetFontSize(static_cast<int>(platform::ui::Theme::Current().GetFontSize("title")));
    // The icon covers -92 to -28 and the label -20 to 160, which leaves a gap of 8 between them.
    Place(amount->gameObject().GetComponent<RectTransform>(), {70, 0}, {180, 72});
    return amount;
}

void Place(RectTransform* rect, Vector2 position, Vector2 size) {
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});  // the factory stretches some labels
    // Set after the anchors: the size delta equals the real size only while both anchors are the
    // same point.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

void Anchor(RectTransform* rect, Vector2 anchor, Vector2 offset) {
    // The size is left alone; with the anchors together, the offset is measured from that one
    // point.
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(offset);
}

}  // namespace MiniGameScreenParts
