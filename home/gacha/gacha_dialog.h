// GachaDialog: the recruit popup. Three face-down cards behind sliding doors form a set drawn in
// advance (GachaRecruitRule::DrawSetRarities, then a card of each rarity from collections 0 and 1);
// each recruit rolls the set's rate case (GachaCases) to choose which card the player gets. The
// first recruit of a set costs one ticket, the next 50 gems, either a rewarded ad when too few are
// held; closing the second recruit's result replaces the set. A new card joins the collection, an
// owned one pays gems by rarity. Every recruit raises the recruit count (milestones, drawn by
// UpdateFill) and the daily gacha quest counter ("daily_task_progress_9").
//
// Road of a recruit, in order:
//   ClickRecruit      pays (ticket / 50 gems through the HUD counters) or goes to ClickRecruitAds
//   OnRecruit         rolls the case, picks the tile and commits the result to stored settings at
//                     once (recruited flag, count, quest counter, the card or the duplicate's
//                     gems), so a run that stops during the roll loses nothing it paid for
//   AnimRecruit       input blocked; the highlight runs round the cards on the `curve`'s timing,
//                     k = 3..7 laps drawn from the cosmetic stream, and comes to rest on the tile
//   CardRecruit       the tile pops, the big card view shows it with its New / Duplicate tag and,
//                     after 2 x 0.5 s (real time), the result overlay opens with the duplicate's
//                     gems counted up on the gem counter
//   ClickClaimReward  the overlay closes; with one card left the set is given up (a new set)
//
// Random streams: the set and the rolls draw from the rules stream, the animation from the
// cosmetic stream; both are seeded from the engine's random source when the popup wakes (or by
// SeedRandom). Delays and door moves run on real time; the roll is a routine on game time.
// The layout is built by GachaLayouts::BuildGachaDialog (home/gacha/gacha_layout.h).
// Sources: gacha_dialog.cpp (show, set, payments, doors), gacha_dialog_recruit.cpp (the recruit
// and its animation, milestones). Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/tournament/item_card_infor_ui.h"
#include "cards/catalogue/card_data_so.h"
#include "cards/album/card_detail.h"
#include "cards/catalogue/e_card_rarity.h"
#include "framework/dialog/dialog.h"
#include "framework/utils/request_gate.h"
#include "home/gacha/gacha_cases.h"
#include "home/gacha/gacha_recruit_rule.h"
#include "home/gacha/gacha_reward_rate.h"
#include "home/gacha/item_time_stone.h"
#include "home/rewards/reward_bundle.h"
#include "home/hud/time_notify.h"
#include "platform/clone_map.h"
#include "platform/curve.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class GachaDialog : public Tolm::Dialog {
public:
    using RewardRate = GachaRewardRate;
    using CaseSaveData = GachaCaseSaveData;
    using ObjectRef = platform::Ref<platform::GameObject>;
    using GraphicRef = platform::Ref<platform::ui::Graphic>;

    static constexpr const char* kRecruitAdPlacement = "gacha_recruit_ads";
    static constexpr const char* kNotEnoughGemToast = "Not enough gem!";

    // ---- scene data: the three tiles, one entry each ----
    std::vector<platform::Ref<ItemCardInforUI>> itemCardInfoUI;
    std::vector<ObjectRef> objCardBase;                            // face-down backs
    std::vector<GraphicRef> objLights;                             // highlights (alpha animated)
    std::vector<GraphicRef> objBlack;                              // dark covers (alpha animated)
    std::vector<ObjectRef> objRecruited;                           // recruited marks
    std::vector<ObjectRef> vfxRefresh;                             // flash when a back turns over
    std::vector<ObjectRef> vfxSR, vfxSSR;                          // Epic and Legendary glows
    std::vector<ObjectRef> vfxSRClaim, vfxSSRClaim, vfxBaseClaim;  // recruit bursts
    // ---- the result ----
    platform::Ref<CardDetail> cardDetail;
    ObjectRef tagNew, tagDuplicate, objReward;
    platform::Ref<platform::ui::Text> txtDuplicateGems;  // the gems a duplicate pays, optional
    platform::Ref<platform::ui::Button> btnClaimReward;
    std::vector<ObjectRef> _vfxShowUpInCollection;  // one per rarity
    // Timing of the roll: the share of the base step at a point of the roll (0..1).
    platform::Curve curve = platform::Curve::Linear(0.0f, 0.25f, 1.0f, 1.0f);
    // ---- buttons and texts ----
    platform::Ref<platform::ui::Button> btnRecruit, btnRefresh, btnGiveUp, btnClose, btnAddTicket;
    platform::Ref<platform::ui::Text> txtRecruitTitle, txtRecruitCost, txtRefreshCost;
    platform::Ref<platform::ui::Image> imgRecruitRes;
    std::vector<std::shared_ptr<const platform::ui::Sprite>> sprRes;  // 0 ticket, 1 gem, 2 ad
    ObjectRef objGemNotEnough;
    platform::Ref<platform::ui::Text> txtGemNotEnough;
    ObjectRef objBlock;
    // ---- doors ----
    platform::Ref<platform::ui::RectTransform> doorL, doorR;
    float doorXOpen = 1000.0f;
    float doorXClose = 0.0f;
    float timeMove = 0.65f;
    // ---- milestones ----
    std::vector<platform::Ref<ItemTimeStone>> objTimeStones;
    ObjectRef objProcess;
    platform::Ref<platform::ui::RectTransform> objProcessFill;  // its width share is the fill
    platform::Ref<platform::ui::Text> txtProcess;
    int maxRecruit = 20;
    // The set's countdown shown inside the popup (kind Gacha).
    platform::Ref<TimeNotify> timeNotify;

    // ---- state ----
    std::vector<platform::Ref<ItemCardInforUI>> listItemCardInfoUI;  // empty slot per recruited card
    std::vector<std::shared_ptr<CardDataSO>> listCardDataSO;
    std::vector<ECardRarity> eCards;

    GachaDialog() = default;
    GachaDialog(const GachaDialog& other);

    void Awake() override;
    void OnEnable() override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void RemapReferences(const platform::CloneMap& map) override;

    // The live popup registered with the scene's dialog manager, or null (never made here).
    static GachaDialog* Find();
    // The set's countdown ended: an active popup gives its set up (once its roll or door move
    // and its result are over); otherwise the stored set is cleared so the next opening draws a
    // new one.
    static void RefreshGachaOutOfTime(GachaDialog* popup);
    // Both streams from `seed` (rules first).
    void SeedRandom(int seed);

    // ---- the set ----
    void InitGachaCases(bool isReset);
    void InitData(bool refresh);
    void RandomCardGacha();
    int GetIndexRecruits() const;
    std::optional<ECardRarity> RollAndSplit(int caseNumber);
    GachaCases& Cases() { return cases_; }
    // Cards of the set not yet recruited (3, 2 or 1; 0 only for a set taken in full).
    int CardsLeft() const;
    bool IsFirstRecruit() const { return CardsLeft() == 3; }
    bool IsSecondRecruit() const { return CardsLeft() == 2; }
    bool IsThirdRecruit() const { return CardsLeft() == 1; }
    static int GetRewardByRarityUnlock(int rarity) {
        return GachaRecruitRule::GetRewardByRarityUnlock(rarity);
    }

    // ---- recruiting (gacha_dialog_recruit.cpp) ----
    void OnRecruit();
    void AnimRecruit(int cardIndex);
    void CardFocus(int cardIndex, float duration);
    void CardRecruit(int cardIndex, float duration);
    void ClickClaimReward();
    // True while a roll, a door move or an ad keeps input out.
    bool IsBlocked() const { return objBlock && objBlock->ActiveSelf(); }
    // The tile of the last recruit, -1 before any.
    int LastRecruitedTile() const { return lastTile_; }

    // ---- milestones (gacha_dialog_recruit.cpp) ----
    void UpdateFill();
    // Restarts the count; the extra reward (the untaken 10-recruit one) when there is one.
    std::optional<RewardBundle::Entry> ResetFill();
    // Pays a milestone the player took (ItemTimeStone::ClickClaim).
    void ClaimMilestone(const ItemTimeStone& stone);

    // ---- buttons ----
    void UpdateRecruitBtn();
    void UpdateGiveUpBtn();
    void ClickRecruit();
    void ClickRecruitAds();
    void ClickRefresh();
    void ClickGiveUp();
    void ClickClose();
#if CARDGAME_DEVELOPER
    // The developer button: 10 tickets, stored at once.
    void ClickAddTicket();
#endif

    // ---- looks ----
    void SetupToOpen(bool isRefresh);
    void StartOpenCardBase();
    void SetCardRecruited(int cardIndex, bool recruited);
    void OpenDoor(Action onComplete);
    void CloseDoor(Action onComplete);
    void Block(bool block);

private:
    struct Commit {
        bool owned = false;
        int duplicateGems = 0;
    };
    void BindButtons();
    // Closes the doors, draws a new set and opens them again (refresh and give-up).
    void ReplaceSet(bool updateButtons);
    platform::Routine RollRoutine(int cardIndex);
    void ShowGlows(int cardIndex, bool on);
    static void SetActive(const std::vector<ObjectRef>& list, int index, bool active);
    static void SetAlpha(const GraphicRef& graphic, float alpha);
    GachaRecruitRule::Flags RecruitedFlags() const;
    GachaRecruitRule::Rarities TileRarities() const;

    GachaCases cases_;
    platform::Random rules_{1};
    platform::Random cosmetics_{2};
    bool seeded_ = false;
    bool bound_ = false;
    Tolm::RequestGate recruitAd_;  // the recruit ad asked for and not answered yet
    bool renewPending_ = false;  // the countdown ended while a recruit or a door move was on screen
    int lastTile_ = -1;
    Commit lastCommit_;
};
