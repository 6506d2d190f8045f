#include "home/spin/spin_dialog_layout.h"

#include <cmath>
#include <numbers>
#include <string>

#include "home/layouts/popup_frame.h"
#include "home/spin/so_spin_data.h"
#include "home/spin/spin_notify.h"
#include "platform/game_object.h"
#include "platform/ui/theme.h"

namespace SpinLayouts {
namespace {

using namespace Tolm::Ui;

// Compact enough that, kept clear of the medium rectangle under it, it stays legible.
constexpr platform::Vector2 kWindow{500, 696};
constexpr float kWheelSize = 340;
constexpr float kWheelTop = 104;
constexpr float kCellRadius = 109;  // slot cells' distance from the wheel's centre
constexpr float kCellSize = 84;
constexpr float kSlotIcon = 48;

platform::Color ThemeColor(std::string_view name) { return platform::Color(platform::ui::Theme::Current().GetColor(name)); }

// A rectangle centred at `centre` (offset from its parent's centre, y up), turned by `degrees`.
RectTransform* Turned(platform::Transform* parent, const std::string& name, platform::Vector2 size, platform::Vector2 centre,
                      float degrees) {
    RectTransform* rect = Rect(parent, name, size);
    rect->SetAnchoredPosition(centre);
    rect->SetLocalEulerAngles({0, 0, degrees});
    return rect;
}

// Slot i sits i x 360 / n degrees counter-clockwise from the top, so turning the wheel by minus
// that angle brings it under the needle.
void BuildSlots(SpinDialog& dialog, RectTransform* wheel, const SO_SpinData& spin) {
    const int n = static_cast<int>(spin.rewards.size());
    const float step = 360.0f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float degrees = step * static_cast<float>(i);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const platform::Vector2 at{-std::sin(radians) * kCellRadius, std::cos(radians) * kCellRadius};
        RectTransform* cell = Turned(wheel, "Slot" + std::to_string(i), {kCellSize, kCellSize}, at, degrees);
        auto* slot = cell->gameObject().AddComponent<SpinSlotCell>();
        slot->icon = Icon(cell, spin.rewards[static_cast<std::size_t>(i)].ResIcon, kSlotIcon);
        PlaceAt(RectOf(slot->icon.Get()), {(kCellSize - kSlotIcon) / 2, 4});
        slot->amount = Label(cell, "", "number", TextAnchor::MiddleCenter, "Amount");
        PlaceAt(RectOf(slot->amount.Get()), {0, kSlotIcon + 2}, {kCellSize, 32});
        dialog.DataRewards.emplace_back(slot);

        // The peg between this slot and the next: a spoke from the hub to the rim.
        const float pegDegrees = degrees + step / 2;
        const float pegRadians = pegDegrees * std::numbers::pi_v<float> / 180.0f;
        const float length = kWheelSize / 2 - 50;
        const float middle = 30 + length / 2;
        RectTransform* spoke = Turned(wheel, "Peg" + std::to_string(i), {4, length},
                                      {-std::sin(pegRadians) * middle, std::cos(pegRadians) * middle}, pegDegrees);
        auto* line = spoke->gameObject().AddComponent<platform::ui::Image>();
        line->SetColor(ThemeColor("gold"));
        line->raycastTarget = false;
    }
}

}  // namespace

SpinDialog* BuildSpinDialog(platform::Transform* parent, const SO_SpinData& spin) {
    HomeLayouts::PopupFrame frame = HomeLayouts::MakePopup(parent, "SpinDialog", kWindow, "Lucky Spin");
    HomeLayouts::KeepClearOfMRec(frame);  // the wheel shows the "spin" medium rectangle under it
    auto* dialog = frame.host->gameObject().AddComponent<SpinDialog>();
    dialog->btnClose = frame.close.button;
    dialog->_promoParent = frame.window;
    dialog->targetY = 0;
    dialog->originY = 1000;
    dialog->timeNotify = frame.window->gameObject().AddComponent<SpinNotify>();

    // The wheel: the round face stays upright (boxes are drawn upright); its contents turn.
    RectTransform* face = RectOf(Panel(frame.window, "wheel", "WheelFace"));
    PlaceAt(face, {(kWindow.x - kWheelSize) / 2, kWheelTop}, {kWheelSize, kWheelSize});
    StyleBoxGraphic* glow = Box(face, "badge", "gold", "LuckyReward");
    RectOf(glow)->SetSizeDelta({kCellSize + 8, kCellSize + 8});
    RectOf(glow)->SetAnchoredPosition({0, kCellRadius});
    glow->raycastTarget = false;
    glow->gameObject().SetActive(false);
    dialog->LuckyReward = glow;
    RectTransform* wheel = Rect(face, "Wheel", {kWheelSize, kWheelSize});
    dialog->Wheel = wheel;
    BuildSlots(*dialog, wheel, spin);
    StyleBoxGraphic* hub = Box(face, "badge", "gold", "Hub");
    RectOf(hub)->SetSizeDelta({64, 64});
    Icon(RectOf(hub), "icon_star", 36);
    Text* needleMark = Label(frame.window, "\xE2\x96\xBC", "title", TextAnchor::MiddleCenter, "Needle");  // a down triangle
    PlaceAt(RectOf(needleMark), {(kWindow.x - 60) / 2, kWheelTop - 30}, {60, 52});
    dialog->needle = needleMark->gameObject().AddComponent<Needle>();

    // The final card: the bar of spins towards it and the claim button.
    const float barY = kWheelTop + kWheelSize + 12;
    Text* finalCaption = Label(frame.window, "Spin 50 times for a special card", "caption", TextAnchor::MiddleLeft, "FinalCaption");
    PlaceAt(RectOf(finalCaption), {30, barY}, {320, 30});
    ProgressBarView bar = MakeProgressBar(frame.window, 0, "gold", "FinalProgress");
    PlaceAt(bar.rect, {30, barY + 34}, {310, 32});
    dialog->txtCountSpin = bar.label;
    dialog->imgFill = bar.fill;
    ButtonView claim = MakeButton(frame.window, "", "secondary", "FinalReward");
    claim.label->gameObject().SetActive(false);
    PlaceAt(claim.rect, {360, barY - 4}, {110, 74});
    Icon(claim.rect, "icon_card_legendary", 48);
    dialog->btnGetFinalReward = claim.button;
    StyleBoxGraphic* detail = Panel(frame.window, "light", "FinalDetail");
    PlaceAt(RectOf(detail), {30, barY - 96}, {kWindow.x - 60, 80});
    Text* detailText = Label(RectOf(detail), "Spin 50 times to claim a special card!", "body");
    Stretch(RectOf(detailText), 8);
    detail->gameObject().SetActive(false);
    dialog->_objDetailRewardFinal = &detail->gameObject();

    // The spin buttons share one place: the free one, or the ad one with the time to the next.
    const float buttonsY = barY + 80;
    const float buttonWidth = 300, buttonX = (kWindow.x - buttonWidth) / 2;
    ButtonView free = MakeButton(frame.window, "Spin", "primary", "FreeSpin");
    PlaceAt(free.rect, {buttonX, buttonsY}, {buttonWidth, Constant("button_height")});
    dialog->btnSpin = free.button;
    ButtonView ad = MakeButton(frame.window, "Spin  \xF0\x9F\x93\xBA", "success", "AdSpin");  // with a television
    PlaceAt(ad.rect, {buttonX, buttonsY}, {buttonWidth, Constant("button_height")});
    dialog->btnSpinAds = ad.button;
    Text* nextCaption = Label(ad.rect, "Free spin in", "caption", TextAnchor::MiddleRight, "NextFreeCaption");
    PlaceAt(RectOf(nextCaption), {-40, Constant("button_height") + 4}, {200, 30});
    Text* next = Label(ad.rect, "00:00:00", "gold", TextAnchor::MiddleLeft, "NextFree");
    PlaceAt(RectOf(next), {168, Constant("button_height") + 4}, {160, 30});
    dialog->timeNotify->countdownText = next;
    Text* spinning = Label(frame.window, "Good luck!", "heading", TextAnchor::MiddleCenter, "Spinning");
    PlaceAt(RectOf(spinning), {0, kWindow.y - 54}, {kWindow.x, 42});
    spinning->gameObject().SetActive(false);
    dialog->objSpining = &spinning->gameObject();

    // Over everything: takes every tap while the wheel turns.
    RectTransform* blocker = Rect(frame.host, "SpinBlocker", {0, 0});
    Stretch(blocker);
    blocker->gameObject().AddComponent<platform::ui::Image>()->SetColor(platform::Color(0, 0, 0, 0));
    blocker->gameObject().SetActive(false);
    dialog->objBlockOnSpining = &blocker->gameObject();

    frame.host->gameObject().SetActive(false);
    return dialog;
}

}  // namespace SpinLayouts
