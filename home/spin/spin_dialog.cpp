/*
 * Decides a spin's outcome at the tap and then only plays it out. TurnWheel spends the spin, draws
 * slot, angle and duration, and StorePrize puts the prize at the back of prizes_. Update turns the
 * wheel while _isStarted is set, and at the end ShowReward lights the slot and schedules
 * GrantSlot, which takes the prize from the front of the queue. The spin counts live in
 * DataManager, so the buttons and the counter are redrawn from there after a change.
 */
#include "home/spin/spin_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/rewards/reward_bundle.h"
#include "home/spin/so_spin_data.h"
#include "home/spin/spin_rules.h"
#include "framework/save/stored_int.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/theme.h"

namespace {

// Real seconds between the wheel's stop and GrantSlot; kPopupDelay is instead handed on to the
// reward claim calls.
constexpr float kRewardDelay = 1.0f;
constexpr float kPopupDelay = 2.0f;
constexpr float kDetailSeconds = 2.0f;

void PlaySound(const char* name) {
    if (auto* audio = platform::Engine::Current().FindObjectOfType<AudioManager>()) audio->PlayOneShot(name, 1.0f, 1.0f);
}

HomeUI* LiveHub() { return platform::Engine::Current().FindObjectOfType<HomeUI>(); }

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// A table set on the dialog wins over the store's. The result can be null, so each user checks it
// before reading slots.
const SO_SpinData* SpinDialog::Table() const { return spinData ? spinData : DataManager::Instance()->soSpinData; }

// Covers the references to scene objects, which a cloned dialog must have pointing into its own
// copy. A new scene reference belongs here too; spinData is left out because it points at shared
// configuration.
void SpinDialog::RemapReferences(const platform::CloneMap& map) {
    for (auto* button : {&btnSpin, &btnSpinAds, &btnClose, &btnGetFinalReward}) map.Remap(*button);
    for (auto& cell : DataRewards) map.Remap(cell);
    map.Remap(Wheel);
    map.Remap(LuckyReward);
    map.Remap(timeNotify);
    map.Remap(txtCountSpin);
    map.Remap(imgFill);
    for (auto* object : {&objBlockOnSpining, &objSpining, &_objDetailRewardFinal}) map.Remap(*object);
    map.Remap(_promoParent);
    map.Remap(needle);
}

void SpinDialog::Awake() {
    // A second Awake would add each listener again, and one tap would then run its handler twice.
    if (bound_) return;
    bound_ = true;
    const platform::Ref<SpinDialog> self(this);
    auto bind = [&](platform::Ref<platform::ui::Button>& button, std::function<void(SpinDialog&)> handler) {
        // The listener holds a checked reference rather than a bare this, so a click after the
        // dialog is gone does nothing.
        if (button) button->onClick.AddListener([self, handler] {
            if (self) handler(*self.Get());
        });
    };
    bind(btnSpin, [](SpinDialog& d) {
        if (d.timeNotify) d.timeNotify->InitNotify();
        d.TurnWheel();
    });
    bind(btnSpinAds, [](SpinDialog& d) { d.TurnWheelAds(); });
    bind(btnClose, [](SpinDialog& d) { d.Hide(); });
    bind(btnGetFinalReward, [](SpinDialog& d) { d.ClaimFinalReward(); });
}

// ---- showing ----

void SpinDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    HomeUI::ActiveModelMainIfPresent(false);
    DataManager* data = DataManager::Instance();
    const SO_SpinData* spin = Table();
    // A refresh target further away than one refresh (a clock set ahead) counts as one refresh away.
    if (spin ? TimeNotify::DoneNotify(ENotifyType::Spin, spin->spinTimeRefresh) : TimeNotify::DoneNotify(ENotifyType::Spin)) {
        // Set to 1, not added to: several countdowns passed while the wheel was closed still give
        // one free spin.
        data->SetCountSpinAvaiable(1);
    } else if (timeNotify) {
        timeNotify->RefreshNotify();
    }
    // Read after the refill above, so a spin that has just become ready shows the free button at
    // once.
    SetSpinButton(data->CountSpinAvaiable() != 0);
    InitSpin();
    AnimShow();
    IGameAds& ads = GlobalManager::Ads();
    ads.HideBanner();
    ads.ShowMRec(kPlacement);
}

void SpinDialog::Hide(Action onHide) {
    // A spin under way is not cancelled here: _isStarted and the queued prize stay as they are,
    // and InitSpin respects them at the next Show.
    GlobalManager::Ads().HideMRec();
    Tolm::Dialog::Hide(std::move(onHide));
    HomeUI::ActiveModelMainIfPresent(true);
    if (HomeUI* hub = LiveHub()) {
        hub->RefreshNotify();
        hub->ShowTutShop();
    } else {
        DataManager::Instance()->SetShowTutFirstSpin(1);  // what ShowTutShop does first
    }
}

void SpinDialog::AnimShow() {
    if (!_promoParent) return;
    platform::ui::RectTransform& panel = *_promoParent;
    // Stops a slide still running from an earlier opening, which would otherwise pull the panel
    // against the new one. The panel then restarts from originY.
    platform::Tweens::Kill(&panel);
    panel.SetAnchoredPosition({0, originY});
    platform::Tweens::AnchorPosY(panel, targetY, timeMove).SetEase(easeMove).SetIgnoreTimeScale(true);
}

void SpinDialog::SetSpinButton(bool ready) {
    if (btnSpin) btnSpin->gameObject().SetActive(ready);
    if (btnSpinAds) btnSpinAds->gameObject().SetActive(!ready);
}

void SpinDialog::InitSpin() {
    const SO_SpinData* spin = Table();
    const std::size_t slots = spin ? spin->rewards.size() : 0;
    // Stops at the shorter of the two lists, so a layout with more cells than the table has slots
    // leaves the extra cells untouched.
    for (std::size_t i = 0; i < DataRewards.size() && i < slots; ++i) {
        if (!DataRewards[i]) continue;
        const DataRes& reward = spin->rewards[i];
        DataRewards[i]->InitItem(reward.ResIcon, SpinRules::SlotCaption(reward));
    }
    UpdateSpineUse();
    // A spin under way when the wheel was hidden goes on where it stopped; its blocker stays.
    if (_isStarted) return;
    SetActive(objBlockOnSpining, false);
    SetActive(objSpining, false);
    if (LuckyReward) LuckyReward->gameObject().SetActive(false);
}

void SpinDialog::UpdateSpineUse() {
    const int32_t used = DataManager::Instance()->CountSpinUsed();
    if (txtCountSpin) {
        const platform::Color gold(platform::ui::Theme::Current().GetColor("gold"));
        txtCountSpin->SetText(SpinRules::CounterText(used, maxSpin, "#" + platform::Color::ToHexRGB(gold)));
    }
    if (imgFill) {
        // The fill is drawn by moving the bar's right anchor: 0.4 ends it at 40% of its parent's
        // width. At 0 the bar is hidden.
        const float fill = SpinRules::CounterFill(used, maxSpin);
        imgFill->SetAnchorMax({fill, 1});
        imgFill->gameObject().SetActive(fill > 0);
    }
}

// ---- spinning ----

void SpinDialog::TurnWheel() {
    DataManager* data = DataManager::Instance();
    const SO_SpinData* spin = Table();
    // The blocker stops taps, but TurnWheel is also called from the ad's answer, so it checks for
    // itself. These checks come before the transaction, so a refused spin changes no counter.
    if (_isStarted || data->CountSpinAvaiable() == 0) return;
    if (!spin || spin->rewards.empty() || !Wheel) {
        platform::Log::Error("SpinDialog: the wheel has no table or no wheel object");
        return;
    }
    // The spin, its counters and its prize land in one commit: never spent without the prize owed.
    platform::PrefsTransaction spend;
    data->SetEventTaskProgress(Const::Event::Task_Spin, Const::Event::Daily);
    data->SetEventTaskProgress(Const::Event::Task_Spin, Const::Event::Noel);
    PlaySound("spin_wheel");
    data->SetCountSpinAvaiable(0);
    // Saturating, so a count at the type's maximum stays there instead of overflowing.
    data->SetCountSpinUsed(Tolm::Save::SaturatingAdd(data->CountSpinUsed(), 1));
    UpdateSpineUse();

    SetActive(objBlockOnSpining, true);
    SetActive(objSpining, true);
    if (LuckyReward) LuckyReward->gameObject().SetActive(false);
    _isStarted = true;
    // The turn starts from where the wheel rests now, so it doesn't jump at the first frame.
    _startAngle = Wheel->LocalEulerAngles().z;

    platform::Random& random = platform::Engine::Current().Random();
    _randomRewardIndex = SpinRules::DrawSlot(random, spin->rewardChances, data->ShowTutFirstSpin() == 0);
    const int turns = SpinRules::DrawTurns(random);
    _endAngle = SpinRules::EndAngle(_randomRewardIndex, static_cast<int>(spin->rewards.size()), turns);
    _currentRotationTime = 0;
    _maxRotationTime = SpinRules::DrawDuration(random);
    StorePrize(_randomRewardIndex);
    // Forgets the last spin's peg, so the first frame only records where the wheel stands and
    // gives no kick.
    lastPeg_.reset();
}

void SpinDialog::Update() {
    if (!_isStarted || !Wheel) return;
    // The clamp keeps a curve that overshoots from turning the wheel beyond either end. The angle
    // falls during a spin: from 0 to -3600, a progress of 0.5 gives -1800.
    const float p = std::clamp(Curve.Evaluate(_currentRotationTime / _maxRotationTime), 0.0f, 1.0f);
    float angle = _startAngle + (_endAngle - _startAngle) * p;
    // The curve's end, or the spin's time up, is the end angle exactly: a sum rounded a hair above
    // it, or a curve short of 1, would otherwise keep the wheel turning for ever.
    const bool done = p >= 1.0f || _currentRotationTime >= _maxRotationTime || angle <= _endAngle;
    if (done) angle = _endAngle;
    Wheel->SetLocalEulerAngles({0, 0, angle});
    KickNeedle(angle);
    if (done) {
        // Cleared as the wheel stops, so later frames leave Update at its first check and the
        // reward is shown once for this spin.
        _isStarted = false;
        ShowReward(_randomRewardIndex);
    }
    _currentRotationTime += platform::Time::DeltaTime();
}

void SpinDialog::KickNeedle(float angle) {
    const SO_SpinData* spin = Table();
    if (!needle || !spin || spin->rewards.empty()) return;
    // Pegs sit between the slots; the peg under the needle changes every slot's width of turn.
    const float slotDegrees = 360.0f / static_cast<float>(spin->rewards.size());
    // With 8 slots of 45 degrees, angle -20 gives 42.5 / 45, peg 0, and -30 gives 52.5 / 45, peg
    // 1: the change comes at -22.5, halfway between slots. The floor matters for negative results,
    // since a plain cast would round -0.5 and 0.5 both to 0 and lose a peg.
    const int peg = static_cast<int>(std::floor((-angle + slotDegrees / 2) / slotDegrees));
    // Compares with the last frame only, so a fast wheel that passes several pegs in one frame,
    // say from 3 to 6, gives a single kick.
    if (lastPeg_ && *lastPeg_ != peg) needle->OnPegContact(peg);
    lastPeg_ = peg;
}

void SpinDialog::TurnWheelAds() {
    if (_isStarted) return;
    // One ad at a time, each answer one spin: a second tap while it plays asks for no second ad.
    std::optional<Tolm::RequestGate::Ticket> ticket = spinAd_.Open();
    if (!ticket) return;
    const platform::Ref<SpinDialog> self(this);
    GlobalManager::Ads().ShowRewarded(kPlacement, true, [self, ticket = *ticket](Vexlo::Data::AdShowStatus status,
                                                                                 bool isEarned) mutable {
        // A refused ticket ends the callback here, before it can grant a spin or show a notice.
        if (!ticket.Answer()) return;
        if (status == Vexlo::Data::AdShowStatus::ShowOk && isEarned) {
            platform::PrefsTransaction earned;
            // Must come before TurnWheel, which returns at once on a count of 0. If the dialog is
            // gone by now, the count stays at 1 and the earned spin waits as a free one.
            DataManager::Instance()->SetCountSpinAvaiable(1);
            if (self) self->TurnWheel();
            return;
        }
        GlobalManager::ShowNotiRewardAd(status);
    });
}

void SpinDialog::ShowReward(int slot) {
    const SO_SpinData* spin = Table();
    if (!spin || slot < 0 || slot >= static_cast<int>(spin->rewards.size())) return;
    const RewardType kind = spin->rewards[static_cast<std::size_t>(slot)].ResType;
    if (HomeUI* hub = LiveHub()) hub->RefreshNotify();
    // Read again because the free spin may have been refilled while the wheel turned.
    SetSpinButton(DataManager::Instance()->CountSpinAvaiable() != 0);
    SetActive(objBlockOnSpining, false);
    SetActive(objSpining, false);

    if (platform::ui::Graphic* highlight = LuckyReward.Get()) {
        highlight->gameObject().SetActive(true);
        highlight->SetColor(platform::Color(0, 0, 0, 0));
        platform::Tweens::ColorOf(*highlight, platform::Color::white, 0.5f).SetEase(platform::Ease::Linear);
        // The punch waits 0.25 s and lasts 0.25 s, so it ends together with the 0.5 s fade to
        // white, and the prize sound plays at that moment.
        platform::Tweens::PunchScale(highlight->transform(), {0.05f, 0.05f, 0.05f}, 0.25f, 10, 1.0f)
            .SetEase(platform::Ease::Linear)
            .SetDelay(0.25f)
            .OnComplete([kind] { PlaySound(kind == RewardType::CardSpin ? "spin_wheel_prize_special" : "spin_wheel_prize_normal"); });
    }
    const platform::Ref<SpinDialog> self(this);
    InvokeRealtime("GrantSlot", kRewardDelay, [self, slot] {
        if (self) self->GrantSlot(slot);
    });
}

void SpinDialog::StorePrize(int slot) {
    const SO_SpinData* spin = Table();
    if (!spin || slot < 0 || slot >= static_cast<int>(spin->rewards.size())) return;
    const DataRes& reward = spin->rewards[static_cast<std::size_t>(slot)];
    StoredPrize prize;
    if (reward.ResType == RewardType::CardSpin) {
        CardDataManager* cards = DataManager::Instance()->cardData;
        const int index = platform::Engine::Current().Random().Range(0, 4);
        std::optional<CardResult> card =
            cards ? cards->GetRandomCardUnlockSOByIndex(index, static_cast<int32_t>(ECardRarity::Rare)) : std::nullopt;
        if (card && card->BaseData) {
            cards->AddCardUnlock(card->BaseData);
            // A non-empty cardId marks a card already added to the collection. It has no pending
            // entry, so pendingId stays 0 and GrantSlot only shows the card.
            prize.cardId = card->BaseData->ID;
            prizes_.push_back(std::move(prize));
            return;
        }
        // No Rare card for the player's collection: a Rare pack stands in, so the prize is not lost.
        platform::Log::Warning("SpinDialog: no Rare card to give for the card slot; a Rare pack instead");
        prize.bundle = RewardBundle{{RewardType::PackRare, 1}};
    } else {
        prize.bundle = RewardBundle{{reward.ResType, SpinRules::Amount(reward)}};
    }
    // The returned id ties this prize to its saved claim; GrantSlot passes it back so the popup is
    // for that same entry and not a second reward.
    prize.pendingId = GlobalManager::SaveRewardClaimForLater(prize.bundle, "", kPopupDelay);
    prizes_.push_back(std::move(prize));
}

void SpinDialog::GrantSlot(int /*slot*/) {
    // SettleWheel can run ShowReward again for a spin that has already settled, which schedules
    // another grant; that one finds the queue empty.
    if (prizes_.empty()) return;  // a second settle of the same spin
    StoredPrize prize = std::move(prizes_.front());
    prizes_.pop_front();
    if (!prize.cardId.empty()) {
        GlobalManager::ShowRewardClaimPopup(RewardBundle{{RewardType::CardSpin, 1}}, prize.cardId, {}, "", kPopupDelay);
    } else {
        GlobalManager::ShowSavedRewardClaimPopup(prize.pendingId, prize.bundle, "", kPopupDelay);
    }
}

// ---- the final card ----

void SpinDialog::ClaimFinalReward() {
    DataManager* data = DataManager::Instance();
    if (data->CountSpinUsed() < maxSpin) {
        // While the detail is already open, further taps do nothing, so they start no second
        // timer.
        if (_objDetailRewardFinal && !_objDetailRewardFinal->ActiveSelf()) {
            _objDetailRewardFinal->SetActive(true);
            const platform::Ref<platform::GameObject> detail = _objDetailRewardFinal;
            InvokeRealtime("HideFinalDetail", kDetailSeconds, [detail] {
                if (detail) detail->SetActive(false);
            });
        }
        return;
    }
    platform::PrefsTransaction claim;  // the counter's reset and the card in one commit
    // Back to 0 whatever the count was: at 53 spins with maxSpin 50, the 3 extra are not carried
    // over.
    data->SetCountSpinUsed(0);
    std::string cardId;
    if (CardDataManager* cards = data->cardData) {
        // Without a rate table the id becomes "0" and goes through the same catalogue lookup;
        // cardId is filled only when that finds a card.
        const auto id = std::to_string(cards->rateUnlockCardSoExcel ? cards->rateUnlockCardSoExcel->cardFinalRewardSpin.IDCard : 0);
        if (CardDataManager::CardPtr card = cards->GetCardDataByID(id)) {
            cards->AddCardUnlock(card);
            cardId = id;
        }
    }
    if (cardId.empty()) platform::Log::Warning("SpinDialog: the final spin card is not in the catalogue; no card added");
    GlobalManager::ShowRewardClaimPopup(RewardBundle{{RewardType::CardSubscription, 1}}, cardId, {}, "", kPopupDelay);
    // The counter shows the reset at once rather than the old figures.
    UpdateSpineUse();
}
