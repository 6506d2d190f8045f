// GachaDialog: the recruit (roll, commit, animation, result) and the milestones.
#include <algorithm>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/gacha/gacha_data.h"
#include "home/gacha/gacha_dialog.h"
#include "home/gacha/gacha_milestones.h"
#include "home/hud/gem_ui.h"
#include "home/app/global_manager.h"
#include "home/hud/ticket_ui.h"
#include "framework/save/stored_int.h"
#include "platform/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

namespace {

// Alphas of the roll: a cover rests at 0.8 and dips to 0 as the highlight passes, while a
// highlight rests at 0 and peaks at 0.9. CardRecruit then takes the chosen tile's highlight to a
// full 1.
constexpr float kCoverAlpha = 0.8f;
constexpr float kFocusAlpha = 0.9f;
constexpr float kRecruitSeconds = 0.5f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kPopScale = 1.15f;
constexpr int kMinLaps = 3, kMaxLaps = 7;
constexpr float kBurstSeconds = 1.2f;

// Running tweens on the graphic are killed first; otherwise a pulse left by CardFocus and this
// fade would both write the same alpha.
void FadeTo(const platform::Ref<platform::ui::Graphic>& graphic, float alpha, float seconds) {
    if (!graphic) return;
    platform::Tweens::Kill(graphic.Get());
    platform::Tweens::Alpha(*graphic, alpha, seconds).SetEase(platform::Ease::Linear);
}

// An index outside the list gives an empty reference, which the callers test, so a layout with
// fewer highlights or covers than tiles does not cause a read past the end.
platform::Ref<platform::ui::Graphic> At(const std::vector<platform::Ref<platform::ui::Graphic>>& list,
                                        int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : platform::Ref<platform::ui::Graphic>{};
}

}  // namespace

// The size check protects the direct index into listCardDataSO below. When either check fails,
// nothing is rolled, stored or animated.
void GachaDialog::OnRecruit() {
    if (CardsLeft() == 0 || listCardDataSO.size() < GachaRecruitRule::kCards) return;
    const std::optional<ECardRarity> rolled = RollAndSplit(GetIndexRecruits());
    // The flags have to be read before GachaData::Recruit marks the new tile, because the pick
    // works from the set as it stood before this recruit.
    const int tile = GachaRecruitRule::PickTile(TileRarities(), RecruitedFlags(), rolled);
    const std::shared_ptr<CardDataSO>& card = listCardDataSO[static_cast<size_t>(tile)];

    // The result is stored before it is shown: a run that ends during the roll keeps what was paid for.
    lastTile_ = tile;
    // Cleared so that a null card or absent card data leaves "not owned, 0 gems" for CardRecruit
    // to show, not the previous recruit's result.
    lastCommit_ = {};
    GachaData::Recruit(tile, true);
    GachaData::SetRecruitCount(Tolm::Save::SaturatingAdd(GachaData::RecruitCount(), 1));
    DataManager* data = DataManager::Instance();
    data->SetEventTaskProgress(Const::Event::Task_Gacha, Const::Event::Daily);
    if (card && data->cardData) {
        // Ownership is asked before AddCardUnlock, since afterwards a new card would read as owned
        // and be shown as a duplicate.
        lastCommit_.owned = data->cardData->CheckCardUnlock(card->ID);
        if (lastCommit_.owned) {
            lastCommit_.duplicateGems = GetRewardByRarityUnlock(card->GetRarityFinal());
            ResData::SetGem(ResData::Gem() + lastCommit_.duplicateGems);
        } else {
            data->cardData->AddCardUnlock(card);
        }
    }
    UpdateFill();
    AnimRecruit(tile);
}

// The chosen tile is already marked in storage, so it is drawn here as not recruited; its mark
// would otherwise give the result away before the roll ends. Stopping the running routines keeps
// two rolls from driving the same highlights.
void GachaDialog::AnimRecruit(int cardIndex) {
    for (int i = 0; i < GachaRecruitRule::kCards; ++i)
        SetCardRecruited(i, i != cardIndex && GachaData::CardRecruited(i));
    StopAllRoutines();
    StartRoutine(RollRoutine(cardIndex));
}

// Input stays blocked beyond the end of this routine: the delayed call in CardRecruit lifts the
// block when the result opens.
platform::Routine GachaDialog::RollRoutine(int cardIndex) {
    Block(true);
    int current = 0;
    // Whole laps of three plus the tile's index make the count end on that tile. For tile 1 and 3
    // laps the target is 1 + 9 = 10: the loop passes steps 0 to 9, the last on tile 0, and
    // CardRecruit lights tile 1 as step 10. The target is at least 9, so the division below is
    // never by zero.
    const int target = cardIndex + 3 * cosmetics_.Range(kMinLaps, kMaxLaps + 1);
    for (int i = 0; i < GachaRecruitRule::kCards; ++i) {
        FadeTo(At(objLights, i), 0.0f, kFadeSeconds);
        FadeTo(At(objBlack, i), kCoverAlpha, kFadeSeconds);
    }
    // Waits out the fades above, because CardFocus swings each alpha from its current value and
    // back; starting halfway through a fade would leave the tile resting at the wrong alpha.
    co_yield platform::WaitForSeconds{kFadeSeconds};
    while (current < target) {
        const int i = current % 3;
        // With the default curve, t climbs from 0.25 toward 1, so the roll slows down. For a
        // target of 10, step 0 waits 0.125 s and step 9 (t = 0.925) about 0.46 s.
        const float t = curve.Evaluate(static_cast<float>(current) / static_cast<float>(target));
        // The card being recruited is already marked in storage; the roll still stops on it.
        if (i == cardIndex || !GachaData::CardRecruited(i)) {
            // The pulse goes out and back, taking twice its duration: 2 x 0.25t equals the 0.5t
            // wait, so one tile settles as the next lights up. A tile recruited earlier is passed
            // with no pulse and no wait.
            CardFocus(i, t * 0.25f);
            co_yield platform::WaitForSeconds{t * 0.5f};
        }
        AudioManager::Instance()->PlayOneShot("ui_gacha_tick");
        ++current;
    }
    CardRecruit(cardIndex, kRecruitSeconds);
}

// Two yoyo loops return each alpha to where it started, so both must be at rest when this is
// called.
void GachaDialog::CardFocus(int cardIndex, float duration) {
    if (auto light = At(objLights, cardIndex)) {
        platform::Tweens::Kill(light.Get());
        platform::Tweens::Alpha(*light, kFocusAlpha, duration)
            .SetEase(platform::Ease::Linear)
            .SetLoops(2, platform::LoopType::Yoyo);
    }
    if (auto cover = At(objBlack, cardIndex)) {
        platform::Tweens::Kill(cover.Get());
        platform::Tweens::Alpha(*cover, 0.0f, duration)
            .SetEase(platform::Ease::Linear)
            .SetLoops(2, platform::LoopType::Yoyo);
    }
}

void GachaDialog::CardRecruit(int cardIndex, float duration) {
    const size_t at = static_cast<size_t>(cardIndex);
    FadeTo(At(objLights, cardIndex), 1.0f, duration);
    FadeTo(At(objBlack, cardIndex), 0.0f, duration);
    if (at < itemCardInfoUI.size() && itemCardInfoUI[at]) {
        platform::Transform& tile = itemCardInfoUI[at]->transform();
        platform::Tweens::Scale(tile, kPopScale, duration / 2)
            .SetEase(platform::Ease::Linear)
            .SetLoops(2, platform::LoopType::Yoyo);
    }
    // The slot is emptied, not erased, so the indexes of the other slots still match their tiles.
    if (at < listItemCardInfoUI.size()) listItemCardInfoUI[at] = {};
    const std::shared_ptr<CardDataSO> card = at < listCardDataSO.size() ? listCardDataSO[at] : nullptr;
    UpdateRecruitBtn();
    UpdateGiveUpBtn();
    UpdateFill();

    // A missing card counts as rarity 0 and gets the base burst.
    const int rarity = card ? card->GetRarityFinal() : 0;
    const std::vector<ObjectRef>& burst = rarity == static_cast<int>(ECardRarity::Legendary) ? vfxSSRClaim
                                          : rarity == static_cast<int>(ECardRarity::Epic)    ? vfxSRClaim
                                                                                             : vfxBaseClaim;
    SetActive(burst, cardIndex, true);
    // The delayed calls can come due after the popup is gone, so they hold this reference and test
    // it before touching a member.
    const platform::Ref<GachaDialog> self(this);
    platform::Tweens::DelayedCall(
        kBurstSeconds,
        [self, cardIndex] {
            if (!self) return;
            for (const auto* list : {&self->vfxSSRClaim, &self->vfxSRClaim, &self->vfxBaseClaim})
                SetActive(*list, cardIndex, false);
        },
        true)
        .SetTarget(this);
    AudioManager::Instance()->PlayOneShot("ui_gacha_result");

    // Copied by value so the delayed call shows this recruit's outcome, whatever lastCommit_ holds
    // by then.
    const Commit commit = lastCommit_;
    if (tagNew) tagNew->SetActive(!commit.owned);
    if (tagDuplicate) tagDuplicate->SetActive(commit.owned);
    if (txtDuplicateGems) txtDuplicateGems->SetText("+" + std::to_string(commit.duplicateGems));

    platform::Tweens::DelayedCall(
        2 * duration,
        [self, cardIndex, rarity, commit] {
            if (!self) return;
            self->ShowGlows(cardIndex, false);
            if (commit.owned && commit.duplicateGems > 0) {
                // Already stored when the recruit was committed: the counter only counts it up.
                if (GemUI* gems = Tolm::DialogManager::Show<GemUI>())
                    gems->AddGem(commit.duplicateGems, 0.0f, false);
            }
            for (int r = 0; r < static_cast<int>(self->_vfxShowUpInCollection.size()); ++r)
                SetActive(self->_vfxShowUpInCollection, r, r == rarity);
            AudioManager::Instance()->PlayOneShot("ui_shop_claim");
            self->SetCardRecruited(cardIndex, true);
            self->Block(false);
            if (self->objReward) self->objReward->SetActive(true);
            // Filled once showing: the big view loads its picture on its own routine.
            if (self->cardDetail && static_cast<size_t>(cardIndex) < self->listCardDataSO.size() &&
                self->listCardDataSO[static_cast<size_t>(cardIndex)])
                self->cardDetail->FillData(self->listCardDataSO[static_cast<size_t>(cardIndex)]);
        },
        true)
        .SetTarget(this);
}

// Returns the tiles to rest: covers at 0.8 on recruited cards, 0 on the others, and highlights
// off. Each tween is killed before its alpha is set, or it would overwrite the value on its next
// step.
void GachaDialog::ClickClaimReward() {
    if (objReward) objReward->SetActive(false);
    for (int i = 0; i < GachaRecruitRule::kCards; ++i) {
        const bool recruited = GachaData::CardRecruited(i);
        if (auto cover = At(objBlack, i)) {
            platform::Tweens::Kill(cover.Get());
            SetAlpha(cover, recruited ? kCoverAlpha : 0.0f);
        }
        if (auto light = At(objLights, i)) {
            platform::Tweens::Kill(light.Get());
            SetAlpha(light, 0.0f);
        }
    }
    if (CardsLeft() == 1 || renewPending_) ClickGiveUp();
}

// ---- milestones ----

void GachaDialog::UpdateFill() {
    const int count = GachaData::RecruitCount();
    if (txtProcess) txtProcess->SetText(std::to_string(count) + "/" + std::to_string(maxRecruit));
    // The fill is clamped but the text is not: 5 of 20 gives 0.25, while 23 of 20 gives a full bar
    // beside "23/20". A maximum of 0 shows a full bar and avoids the division.
    if (objProcessFill) {
        const float fill =
            maxRecruit > 0
                ? std::clamp(static_cast<float>(count) / static_cast<float>(maxRecruit), 0.0f, 1.0f)
                : 1.0f;
        objProcessFill->SetAnchorMax({fill, objProcessFill->AnchorMax().y});
        objProcessFill->gameObject().SetActive(fill > 0);
    }
    for (size_t i = 0; i < objTimeStones.size() && i < GachaMilestones::kMilestones.size(); ++i) {
        if (!objTimeStones[i]) continue;
        const GachaMilestones::Milestone& m = GachaMilestones::kMilestones[i];
        objTimeStones[i]->SetInfo(nullptr, m.amount, m.type,
                                  GachaMilestones::CanClaim(static_cast<int>(i), count),
                                  GachaMilestones::Claimed(static_cast<int>(i)));
    }
}

// The count restarts before UpdateFill runs, so the bar and stones are redrawn from the new count.
std::optional<RewardBundle::Entry> GachaDialog::ResetFill() {
    std::optional<RewardBundle::Entry> extra = GachaMilestones::RestartCount();
    UpdateFill();
    return extra;
}

void GachaDialog::ClaimMilestone(const ItemTimeStone& stone) {
    RewardBundle bundle{{stone.typeReward, stone.amount}};
    // The reward type, not the stone's index, decides the path. The first milestone's type is paid
    // with the popup left open and the count untouched; any other type may restart the count and
    // closes the popup.
    if (stone.typeReward == GachaMilestones::kMilestones[0].type) {
        GlobalManager::ShowAndSaveRewardClaimPopup(bundle, "", 1.0f);
        if (auto* tickets = platform::Engine::Current().FindObjectOfType<TicketUI>()) tickets->Refresh();
        return;
    }
    if (GachaData::RecruitCount() >= GachaMilestones::kCountRestartsAt) {
        // ResetFill has to run before the reward popup opens, because an untaken extra reward
        // joins the same bundle.
        if (std::optional<RewardBundle::Entry> extra = ResetFill(); extra && extra->second > 0)
            bundle.Add(extra->first, extra->second);
    }
    Hide();
    GlobalManager::ShowAndSaveRewardClaimPopup(bundle, "", 1.0f);
}
