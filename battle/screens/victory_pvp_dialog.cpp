/*
 * Pays out a won battle in two separate stages. The first Show of a result computes the rewards
 * and stores them; a claim later only animates the counters and leaves. A claim button goes
 * through GetReward, Pay and FinishReward to ReleaseBattle, while the tutorial hand goes straight
 * to Pay and ReleaseBattle. The tripling ad can answer before or after the claim, and claimShown_
 * tells its callback which of the two happened. Keep storing and counting apart, or gold would be
 * paid twice.
 */
#include "battle/screens/victory_pvp_dialog.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/seams/battle_shell_links.h"
#include "battle/board/game_battle_manager.h"
#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_back_to_store_tutorial.h"
#include "battle/seams/i_battle_interstitials.h"
#include "battle/seams/i_battle_reward_counters.h"
#include "battle/internal/on_click.h"
#include "battle/rules/reward_calculator.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/audio/audio_manager.h"
#include "platform/clone_map.h"
#include "platform/prefs.h"

namespace {

void SetShown(const platform::Ref<platform::ui::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void VictoryPVPDialog::Awake() {
    using battle_internal::OnClick;
    OnClick(_btnX2Reward, this, &VictoryPVPDialog::OnClickX2Reward);
    OnClick(_btnClaimReward, this, &VictoryPVPDialog::OnClickClaimReward);
    OnClick(_btnNext, this, &VictoryPVPDialog::OnNextLevel);
    OnClick(_btnHome, this, &VictoryPVPDialog::GoHome);
}

void VictoryPVPDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    ResetAnim();
    PlayAnim();
    DataManager* data = DataManager::Instance();
    // Only a new result draws rewards. A repeated show skips this block and displays the kept
    // _rewards and ticket, so it neither rerolls nor pays again.
    if (FirstShowOfResult()) {
        _rewards = RewardCalculator().CalculateRewards(true);
        // The play counter already includes this battle: below 2 is the player's first battle.
        ticket = data->CountPlayPVP() < 2 || GameBattleManager::Instance()->rulesRandom.Value() <= kTicketChance ? 1 : 0;
        claimShown_ = false;
        tripleAd_.Reset();
        // Lives to the end of this block, so the up to three balance writes in StoreRewards belong
        // to one transaction.
        platform::PrefsTransaction store;
        StoreRewards(_rewards.Gold, _rewards.GemPerWin, ticket);
    }
    SetupData();
    ShowRewards();
    if (objTicket) objTicket->SetActive(ticket > 0);
    if (_txtTicket) _txtTicket->SetText(std::to_string(ticket));
    SetShown(_btnX2Reward, true);
    SetShown(_btnClaimReward, true);
    ActiveButton(true);
    // Moves the state only from 0 to 1, so a tutorial that has got further is not set back.
    if (data->ShowTutCollection() == 0) data->SetShowTutCollection(1);
}

void VictoryPVPDialog::ShowRewards() {
    // The label shows the gold times a display factor, while the stored balance takes the plain
    // amount. The cast comes before the product so that a large amount does not overflow 32 bits.
    if (_txtGold) _txtGold->SetText(std::to_string(static_cast<int64_t>(_rewards.Gold) * ResData::MulNumVisualGold));
    if (_txtGem) _txtGem->SetText(std::to_string(_rewards.GemPerWin));
}

void VictoryPVPDialog::OnClickX2Reward() {
    // One ad at a time, each answer paid once: a second tap while it plays asks for no second one.
    std::optional<Tolm::RequestGate::Ticket> ticket = tripleAd_.Open();
    // No ticket means an earlier request is still unanswered, so this tap does nothing.
    if (!ticket) return;
    IBattleAds* ads = Shell().ads;
    platform::Ref<VictoryPVPDialog> self(this);
    // The win's gold is stored already; an earned ad stores the two more it adds at once, also
    // when it completes after the claim (then the counter shows the extra on its own).
    const int32_t tripled = static_cast<int32_t>(std::min<int64_t>(int64_t{_rewards.Gold} * 3, INT32_MAX));
    // The win already stored the plain amount, so only the difference is added: 50 gold gives
    // tripled 150 and extra 100. When the tripled value hits the cap, the extra shrinks with it.
    const int32_t extra = tripled - _rewards.Gold;
    auto done = [self, tripled, extra, ticket = *ticket](Vexlo::Data::AdShowStatus status, bool isEarned) mutable {
        // Drops a repeated answer from the ad service before anything is stored.
        if (!ticket.Answer()) return;
        if (status != Vexlo::Data::AdShowStatus::ShowOk || !isEarned) {
            if (!self) return;
            if (IBattleInterstitials* global = Shell().interstitials) global->ShowNotiRewardAd(status);
            return;
        }
        // Comes before the self test, so an earned ad is paid even if the dialog is gone by then.
        StoreRewards(extra, 0, 0);
        // Before the claim, _rewards.Gold is raised and Pay later counts up all 150. After it, Pay
        // has already counted 50, so only the extra 100 goes to the counter.
        if (self && !self->claimShown_) {
            SetShown(self->_btnX2Reward, false);
            self->_rewards.Gold = tripled;
            self->ShowRewards();
        } else if (IBattleRewardCounters* counters = Shell().counters) {
            counters->AddGold(extra);
        }
    };
    if (ads) {
        ads->ShowRewarded("pvp_victory_x2", done, true);
    } else {
        // With no ads service the request is answered at once as a failure, which closes the
        // ticket and lets the player be told.
        done(Vexlo::Data::AdShowStatus::NoMediation, false);
    }
}

void VictoryPVPDialog::ButtonsStep() {
    ShowMrec("pvp_victory");
    RevealButtons();
    DataManager* data = DataManager::Instance();
    IBattleBackToStoreTutorial* hand = Shell().backToStore;
    // The buttons are already revealed here, so a missing tutorial service costs only the hand.
    if (!hand) return;
    platform::Ref<VictoryPVPDialog> self(this);
    if (data->CountPlayPVP() < 2) {
        hand->Start(&transform(), ETutorial::BackStore, [self] {
            if (self) self->ClaimRewardTutorial();
        });
    } else if (data->CountPlayMiniGame() >= 3 && data->ShowTutFirstWinPvp() == 0) {
        // The callback sets the flag before testing self, so the hand is marked as seen even if
        // the dialog is gone.
        hand->Start(&transform(), ETutorial::BackHome, [self] {
            DataManager::Instance()->SetShowTutFirstWinPvp(1);
            if (self) self->ClaimRewardTutorial();
        });
    }
}

// Marks the claim before looking for the counters, so a late ad answer sees it even when there are
// none.
void VictoryPVPDialog::Pay() {
    // Stored at the show: the counters only count up.
    claimShown_ = true;
    IBattleRewardCounters* counters = Shell().counters;
    if (!counters) return;
    counters->AddGold(_rewards.Gold);
    counters->AddGem(_rewards.GemPerWin);
    if (ticket > 0) counters->AddTicket(ticket);
}

void VictoryPVPDialog::GetReward(EBattleExit target) {
    AudioManager::Instance()->PlayOneShot("ui_confirm");
    // Locks the buttons at once; otherwise a second tap during the 0.2 s wait could start another
    // claim.
    ActiveButton(false);
    platform::Ref<VictoryPVPDialog> self(this);
    InvokeRealtime("Claim", 0.2f, [self, target] {
        if (!self) return;
        // The counters start before FinishReward, because that call may release the battle
        // straight away.
        self->Pay();
        self->FinishReward(target);
    });
}

void VictoryPVPDialog::FinishReward(EBattleExit target) {
    // Takes the medium rectangle down before the interstitial is asked for.
    if (IBattleAds* ads = Shell().ads) ads->HideMRec();
    platform::Ref<VictoryPVPDialog> self(this);
    auto onDone = [self, target] {
        if (!self) return;
        self->ActiveButton(false);
        self->ReleaseBattle(target);
    };
    if (IBattleInterstitials* global = Shell().interstitials) {
        global->ShowInterstitial("pvp_victory", onDone);
    } else {
        // Without an interstitial service the exit runs immediately, so leaving does not depend on
        // ads.
        onDone();
    }
}

void VictoryPVPDialog::ClaimRewardTutorial() {
    Pay();
    ReleaseBattle(std::nullopt);  // the hand has already shown the store or home screen
}

// Loops over addresses of the four Refs and skips the unset ones, so a layout may leave a button
// out.
void VictoryPVPDialog::ActiveButton(bool value) {
    for (const auto* button : {&_btnX2Reward, &_btnClaimReward, &_btnNext, &_btnHome}) {
        if (*button) (*button)->SetInteractable(value);
    }
}

void VictoryPVPDialog::RemapReferences(const platform::CloneMap& map) {
    // The base call remaps the shared texts, sequences and avatars; the lines below add only this
    // dialog's own references.
    PvpResultDialog::RemapReferences(map);
    map.Remap(_btnX2Reward);
    map.Remap(_btnClaimReward);
    map.Remap(_btnNext);
    map.Remap(_btnHome);
    map.Remap(_txtGem);
    map.Remap(_txtTicket);
    map.Remap(VFXGold);
    map.Remap(VFXGem);
    map.Remap(objTicket);
}
