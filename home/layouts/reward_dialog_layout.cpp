/*
 * Builds the reward popup and wires it into RewardDialog. The dialog sits on a host that stays
 * active, while everything visible hangs under the overlay, which is what gets switched off. Cells
 * from both rows go into one list, row by row, so entries 0 to 4 are the first row and 5 to 9 the
 * second.
 */
#include "home/layouts/reward_dialog_layout.h"

#include <string>

#include "framework/ui/ui_factory.h"
#include "platform/game_object.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

namespace HomeLayouts {

namespace {

using platform::ui::RectTransform;

constexpr float kWindowWidth = 500;
constexpr float kWindowHeight = 420;
// Five cells and four spacings take 5 * 88 + 4 * 4 = 456, which fits the window's 500.
constexpr float kCellWidth = 88;
constexpr float kCellSpacing = 4;
constexpr float kFrameSize = 80;

// Builds one empty, hidden cell with its rarity frame, icon and amount wired. From the cell's
// centre, the slot spans -24 to 56 and the amount -57 to -27, so they do not overlap within the
// height of 118.
RewardItem* BuildCell(platform::Transform* row, int index) {
    RectTransform* cell = Tolm::Ui::Rect(row, "RewardItem" + std::to_string(index), {kCellWidth, 118});
    auto* item = cell->gameObject().AddComponent<RewardItem>();

    platform::ui::StyleBoxGraphic* slot = Tolm::Ui::Box(cell, "icon_frame", {}, "Slot");
    slot->rectTransform().SetSizeDelta({kFrameSize, kFrameSize});
    slot->rectTransform().SetAnchoredPosition({0, 16});
    slot->raycastTarget = false;
    platform::ui::StyleBoxGraphic* frame = Tolm::Ui::Box(&slot->transform(), "card_frame", "rarity_0", "Rarity");
    Tolm::Ui::Stretch(&frame->rectTransform());
    frame->raycastTarget = false;
    item->imgRarity = frame;
    item->_imageIcon = Tolm::Ui::Icon(&slot->transform(), "", kFrameSize - 18, "Icon");
    item->_text = Tolm::Ui::Label(cell, "", "number", platform::ui::TextAnchor::MiddleCenter, "Amount");
    item->_text->rectTransform().SetSizeDelta({kCellWidth, 30});
    item->_text->horizontalOverflow = platform::ui::HorizontalWrapMode::Overflow;  // "Remove Ad"
    // Long text shrinks first, down to size 14; beyond that it runs past the cell's sides instead
    // of wrapping.
    item->_text->resizeTextForBestFit = true;
    item->_text->resizeTextMinSize = 14;
    item->_text->rectTransform().SetAnchoredPosition({0, -42});
    // Each cell gets its own icon table, indexed by the reward type's numeric value. A kind with
    // no icon name keeps its entry as it was.
    for (int kind = 0; kind < RewardKinds::kCount; ++kind) {
        const std::string name = RewardItem::IconName(static_cast<RewardType>(kind));
        if (!name.empty()) item->_icons[static_cast<size_t>(kind)] = platform::ui::SpriteLibrary::Get(name);
    }
    // The layout group skips inactive cells, so a shown pair takes 88 + 4 + 88 = 180 in the middle
    // of the row.
    cell->gameObject().SetActive(false);
    return item;
}

}  // namespace

RewardDialog* BuildRewardDialog(platform::Transform* parent) {
    RectTransform* host = Tolm::Ui::Rect(parent, "RewardDialog", {0, 0});
    Tolm::Ui::Stretch(host);
    auto* dialog = host->gameObject().AddComponent<RewardDialog>();

    platform::ui::StyleBoxGraphic* overlay = Tolm::Ui::Panel(host, "overlay", "Popup");
    Tolm::Ui::Stretch(&overlay->rectTransform());
    dialog->_popup = &overlay->gameObject();

    platform::ui::StyleBoxGraphic* window = Tolm::Ui::Panel(&overlay->transform(), "popup", "Window");
    window->rectTransform().SetSizeDelta({kWindowWidth, kWindowHeight});

    platform::ui::StyleBoxGraphic* titleBox = Tolm::Ui::Panel(&window->transform(), "header", "TitleBox");
    titleBox->rectTransform().SetSizeDelta({kWindowWidth - 40, 64});
    // The centre lies 210 - 56 = 154 above the window's middle, which leaves 24 between the title
    // box and the top edge.
    titleBox->rectTransform().SetAnchoredPosition({0, kWindowHeight / 2 - 56});
    dialog->_titleBox = &titleBox->gameObject();
    dialog->_title = Tolm::Ui::Label(&titleBox->transform(), "", "heading", platform::ui::TextAnchor::MiddleCenter,
                                     "Title");
    Tolm::Ui::Stretch(&dialog->_title->rectTransform(), 8);

    for (int row = 0; row < kRewardRows; ++row) {
        RectTransform* group = Tolm::Ui::Rect(&window->transform(), "Group" + std::to_string(row + 1), {kWindowWidth, 120});
        group->SetAnchoredPosition({0, row == 0 ? 30.0f : -108.0f});
        // The row's shown cells stand centred: a bundle of one or two is not pushed to the left.
        auto* line = group->gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
        line->spacing = kCellSpacing;
        // The group only positions the cells; their size stays as BuildCell set it.
        line->childControlWidth = line->childControlHeight = false;
        line->childForceExpandWidth = line->childForceExpandHeight = false;
        line->childAlignment = platform::ui::TextAnchor::MiddleCenter;
        for (int i = 0; i < kRewardCellsPerRow; ++i) dialog->_rewardItems.push_back(BuildCell(group, i));
        // Only the second row is kept as an object, so the dialog can switch it as a whole.
        if (row == 1) dialog->_group2 = &group->gameObject();
    }
    overlay->gameObject().SetActive(false);
    return dialog;
}

}  // namespace HomeLayouts
