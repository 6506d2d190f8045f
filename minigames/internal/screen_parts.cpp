#include "minigames/internal/screen_parts.h"

#include "framework/ui/ui_factory.h"

namespace MiniGameScreenParts {

using platform::Vector2;
using platform::ui::RectTransform;

RectTransform* DialogRoot(const std::string& name) {
    RectTransform* root = RectTransform::Create(name);
    Tolm::Ui::Stretch(root);
    root->gameObject().SetActive(false);
    return root;
}

platform::ui::StyleBoxGraphic* Backdrop(platform::Transform* root, bool blocksPointer) {
    platform::ui::StyleBoxGraphic* box = Tolm::Ui::Panel(root, "overlay", "Backdrop");
    Tolm::Ui::Stretch(box->gameObject().GetComponent<RectTransform>());
    box->raycastTarget = blocksPointer;
    return box;
}

RectTransform* Popup(platform::Transform* root, Vector2 size, const std::string& title) {
    auto* panel = Tolm::Ui::Panel(root, "popup", "Popup")->gameObject().GetComponent<RectTransform>();
    Place(panel, {0, 0}, size);
    platform::ui::Text* label = Tolm::Ui::Label(panel, title, "title", platform::ui::TextAnchor::MiddleCenter, "Title");
    Anchor(label->gameObject().GetComponent<RectTransform>(), {0.5f, 1.0f}, {0, -50});
    return panel;
}

std::vector<platform::Ref<platform::ui::Image>> StarRow(platform::Transform* parent, int count, float y, float size) {
    std::vector<platform::Ref<platform::ui::Image>> stars;
    RectTransform* row = Tolm::Ui::Rect(parent, "Stars", {size * static_cast<float>(count), size});
    row->SetAnchoredPosition({0, y});
    for (int i = 0; i < count; ++i) {
        platform::ui::Image* star = Tolm::Ui::Icon(row, "icon_star", size, "Star" + std::to_string(i + 1));
        star->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition(
            {(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * size, 0});
        stars.emplace_back(star);
    }
    return stars;
}

platform::ui::Text* CoinRow(platform::Transform* parent, float y, const std::string& textStyle) {
    RectTransform* row = Tolm::Ui::Rect(parent, "Coins", {300, 64});
    row->SetAnchoredPosition({0, y});
    platform::ui::Image* icon = Tolm::Ui::Icon(row, "icon_gold", 56, "CoinIcon");
    icon->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({-80, 0});
    platform::ui::Text* amount = Tolm::Ui::Label(row, "0", textStyle, platform::ui::TextAnchor::MiddleLeft, "Amount");
    Place(amount->gameObject().GetComponent<RectTransform>(), {50, 0}, {200, 64});
    return amount;
}

void Place(RectTransform* rect, Vector2 position, Vector2 size) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

void Anchor(RectTransform* rect, Vector2 anchor, Vector2 offset) {
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(offset);
}

}  // namespace MiniGameScreenParts
