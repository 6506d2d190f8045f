/*
 * Shows the current combo in a sliding popup and hands out its packs on a button press. Awake
 * links the buttons, Show fills the text and starts the slide and countdown, and Update ticks it.
 * OnClickBuy converts the combo through Rewards, marks the day and closes through Hide, the same
 * way out as the close button.
 */
#include "home/combo/combo_dialog_old.h"

#include "home/combo/combo_manager.h"
#include "home/combo/combo_text.h"
#include "home/combo/daily_combo_selector.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/rewards/reward_type.h"
#include "platform/time.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

using _Games::KorScripts::Combo::DailyComboSelector;

void ComboDialogOld::Awake() {
    // A second run would add each listener twice, and one press would then grant the packs twice.
    if (wired_) return;
    wired_ = true;
    platform::Ref<ComboDialogOld> self(this);
    if (_btnClose) _btnClose->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    if (_btnBuy) _btnBuy->onClick.AddListener([self] {
        if (self) self->OnClickBuy();
    });
}

void ComboDialogOld::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_content);
    map.Remap(_btnClose);
    map.Remap(_btnBuy);
    map.Remap(_remainText);
    map.Remap(_descriptionText);
    // The copy constructor carries the flag over from the source, so a clone would otherwise skip
    // Awake's wiring and leave its own buttons dead.
    wired_ = false;
}

void ComboDialogOld::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    if (_content) {
        // Stops a slide left from an earlier Show, so that two tweens do not drive the same
        // height.
        platform::Tweens::Kill(_content.Get());
        platform::Vector3 at = _content->LocalPosition();
        _content->SetLocalPosition({at.x, kContentFromY, at.z});
        platform::Tweens::LocalMoveY(*_content, kContentY, kSlideSeconds).SetEase(platform::Ease::InOutBack).SetIgnoreTimeScale(true);
    }
    const ComboManager* combos = ComboManager::Find();
    if (combos && _descriptionText)
        _descriptionText->SetText(_Games::KorScripts::Combo::ComboText::Description(combos->GetCurrentCombo()));
    HomeUI::ActiveModelMainIfPresent(false);
    timeRemain = DailyComboSelector::GetTimeRemainingToNextDay();
    ShowRemain();
}

void ComboDialogOld::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    HomeUI::ActiveModelMainIfPresent(true);
}

void ComboDialogOld::Update() {
    // At zero the text stays put until the next Show sets a new time.
    if (timeRemain <= 0.0f) return;
    timeRemain -= platform::Time::DeltaTime();
    ShowRemain();
}

void ComboDialogOld::ShowRemain() {
    if (_remainText) _remainText->SetText(DailyComboSelector::FormatCountdown(timeRemain));
}

RewardBundle ComboDialogOld::Rewards(const _Games::KorScripts::Combo::ComboItem& combo) {
    RewardBundle bundle;
    for (const auto& lot : combo.cardComboConfig) {
        const int rarity = static_cast<int>(lot.rarity);
        // The range test keeps PackOf to rarities 0 to 5; a value such as 6 is paid in Common
        // packs, with the lot's quantity unchanged.
        bundle.Add(rarity >= 0 && rarity <= 5 ? RewardKinds::PackOf(lot.rarity) : RewardType::PackCommon, lot.quantities);
    }
    return bundle;
}

void ComboDialogOld::OnClickBuy() {
    if (const ComboManager* combos = ComboManager::Find())
        GlobalManager::ShowAndSaveRewardClaimPopup(Rewards(combos->GetCurrentCombo()), "", kPopupDelay);
    DailyComboSelector::SetBuyPackToday(true);
    Hide();
}
