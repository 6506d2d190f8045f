/*
 * Wires the dialog's buttons and runs its claim cycle. Awake attaches the listeners, and
 * RemapReferences readies a clone to attach its own. A tap on claim-all reaches OnClaimAll, which
 * turns the buttons off and hands ScrollQuest a callback that turns them on again.
 */
#include "home/app/global_manager.h"
#include "home/quests/quest_dialog.h"

#include "home/hub/home_ui.h"
#include "platform/engine.h"

void QuestDialog::Awake() {
    if (wired_) return;
    // Set before the listeners are added, so a repeated Awake cannot make one tap run twice.
    wired_ = true;
    platform::Ref<QuestDialog> self(this);
    if (_buttonClose) _buttonClose->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    if (_buttonClaimAll) _buttonClaimAll->onClick.AddListener([self] {
        if (self) self->OnClaimAll();
    });
}

void QuestDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_scrollQuest);
    map.Remap(_buttonClose);
    map.Remap(_buttonClaimAll);
    map.Remap(_buttonBlock);
    map.Remap(_imgClaimAll);
    // The copy constructor copies wired_ too; left true, it would make a clone's Awake return
    // early without wiring the clone's buttons.
    wired_ = false;
}

void QuestDialog::SetNativeAds(bool on) {
    if (HomeUI* hub = platform::Engine::Current().FindObjectOfType<HomeUI>()) hub->SetNativeAds(on);
}

void QuestDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    // A dialog hidden in the middle of a claim may still have its buttons off.
    UpdateButtonStatus(true);
    SetNativeAds(false);
    GlobalManager::Ads().ShowBanner(kBannerPlacement);
}

void QuestDialog::Hide(Action onHide) {
    GlobalManager::Ads().HideBanner();
    Dialog::Hide(std::move(onHide));
    SetNativeAds(true);
}

void QuestDialog::UpdateButtonStatus(bool value) {
    if (_buttonClose) _buttonClose->SetInteractable(value);
    if (_buttonClaimAll) _buttonClaimAll->SetInteractable(value);
    if (_buttonBlock) _buttonBlock->SetActive(!value);
}

void QuestDialog::SetSpriteClaim(bool value) {
    if (_imgClaimAll && _sprClaim[value ? 0 : 1]) _imgClaimAll->SetSprite(_sprClaim[value ? 0 : 1]);
}

void QuestDialog::OnClaimAll() {
    UpdateButtonStatus(false);
    SetSpriteClaim(false);
    platform::Ref<QuestDialog> self(this);
    // ScrollQuest may run this at once, when no quest is done, or after its waits; hence the check
    // of self.
    auto done = [self] {
        if (self) self->UpdateButtonStatus(true);
    };
    if (_scrollQuest) {
        _scrollQuest->ClaimAll(done);
    } else {
        done();
    }
}
