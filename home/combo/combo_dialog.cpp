/*
 * Ties the shared offer popup to the current combo and keeps a countdown beside it. Show and
 * SetupItem both restart the countdown from the time left in the day, and Update runs it down.
 */
#include "home/combo/combo_dialog.h"

#include "home/combo/combo_manager.h"
#include "home/combo/combo_text.h"
#include "home/combo/daily_combo_selector.h"
#include "home/hub/home_ui.h"
#include "platform/time.h"

using _Games::KorScripts::Combo::DailyComboSelector;

void ComboDialog::RemapReferences(const platform::CloneMap& map) {
    BasePromo::RemapReferences(map);
    map.Remap(_remainText);
    map.Remap(_descriptionText);
}

void ComboDialog::Show(Action onShow) {
    // The combo sold is today's; the chain opens this popup only on the special combo's day.
    if (const ComboManager* combos = ComboManager::Find()) _ePackId = combos->GetCurrentCombo().epackId;
    // With no ComboManager the pack id keeps the value it already had.
    BasePromo::Show(std::move(onShow));
    timeRemain = DailyComboSelector::GetTimeRemainingToNextDay();
    ShowRemain();
}

void ComboDialog::SetupItem() {
    const ComboManager* combos = ComboManager::Find();
    if (combos && _descriptionText)
        _descriptionText->SetText(_Games::KorScripts::Combo::ComboText::Description(combos->GetCurrentCombo()));
    timeRemain = DailyComboSelector::GetTimeRemainingToNextDay();
    ShowRemain();
    HomeUI::ActiveModelMainIfPresent(false);
}

void ComboDialog::Update() {
    // The last step can pass zero: 0.01 s left and a 0.02 s frame hand -0.01 to FormatCountdown,
    // after which the text stays as it is.
    if (timeRemain <= 0.0f) return;
    timeRemain -= platform::Time::DeltaTime();
    ShowRemain();
}

void ComboDialog::ShowRemain() {
    if (_remainText) _remainText->SetText(DailyComboSelector::FormatCountdown(timeRemain));
}
