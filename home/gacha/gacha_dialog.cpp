/*
 * Runs the recruit popup: it loads or draws a set of three cards, shows them behind sliding doors,
 * and takes payment by ticket, gems or ad. GachaData holds the set's ids and recruited flags, and
 * InitData rebuilds the lists and looks from them. Replacing a set runs through ReplaceSet: doors
 * close, InitData draws, doors reopen. Door moves and card turns finish in delayed callbacks, so
 * these hold a reference to the popup and test it first, while Block keeps input out.
 */
#include "home/gacha/gacha_dialog.h"

#include <limits>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/screens/card_screen_services.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/gacha/gacha_data.h"
#include "home/hud/gem_ui.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/hud/ticket_ui.h"
#include "platform/developer_only.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

namespace {

// Collections a set draws from: the first two.
constexpr int kSetCollections = 1;
// Alpha of the black cover over a card already recruited; a card still to be won has alpha 0.
constexpr float kCoverAlpha = 0.8f;
// Pause in seconds between drawing a new set and opening the doors on it.
constexpr float kReopenDelay = 0.25f;
constexpr float kBackTurnStart = 0.5f, kBackTurnStep = 0.25f, kBackTurnSeconds = 0.75f;
#if CARDGAME_DEVELOPER
constexpr int kAddTicketAmount = 10;
#endif

void LogClick(const char* uiName) {
    CardScreenServices::Analytics().LogEvent("gacha_screen_click",
                                             SdkParams{{"ui_name", std::string(uiName)}});
}

// Null while there is no DataManager; callers then go on with empty cards instead of failing.
CardDataManager* Cards() {
    DataManager* data = DataManager::Instance();
    return data ? data->cardData : nullptr;
}

template <class T>
void RemapAll(const platform::CloneMap& map, std::vector<T>& list) {
    for (auto& ref : list) map.Remap(ref);
}

}  // namespace

// Copies the wired references and tuning values only. Run state such as the set, the random
// streams and the pending renewal is left out, so a copy starts with the members' own initial
// values. A new wired field has to be added here and, if it points into the popup, in
// RemapReferences too.
GachaDialog::GachaDialog(const GachaDialog& other)
    : Tolm::Dialog(other),
      itemCardInfoUI(other.itemCardInfoUI),
      objCardBase(other.objCardBase),
      objLights(other.objLights),
      objBlack(other.objBlack),
      objRecruited(other.objRecruited),
      vfxRefresh(other.vfxRefresh),
      vfxSR(other.vfxSR),
      vfxSSR(other.vfxSSR),
      vfxSRClaim(other.vfxSRClaim),
      vfxSSRClaim(other.vfxSSRClaim),
      vfxBaseClaim(other.vfxBaseClaim),
      cardDetail(other.cardDetail),
      tagNew(other.tagNew),
      tagDuplicate(other.tagDuplicate),
      objReward(other.objReward),
      txtDuplicateGems(other.txtDuplicateGems),
      btnClaimReward(other.btnClaimReward),
      _vfxShowUpInCollection(other._vfxShowUpInCollection),
      curve(other.curve),
      btnRecruit(other.btnRecruit),
      btnRefresh(other.btnRefresh),
      btnGiveUp(other.btnGiveUp),
      btnClose(other.btnClose),
      btnAddTicket(other.btnAddTicket),
      txtRecruitTitle(other.txtRecruitTitle),
      txtRecruitCost(other.txtRecruitCost),
      txtRefreshCost(other.txtRefreshCost),
      imgRecruitRes(other.imgRecruitRes),
      sprRes(other.sprRes),
      objGemNotEnough(other.objGemNotEnough),
      txtGemNotEnough(other.txtGemNotEnough),
      objBlock(other.objBlock),
      doorL(other.doorL),
      doorR(other.doorR),
      doorXOpen(other.doorXOpen),
      doorXClose(other.doorXClose),
      timeMove(other.timeMove),
      objTimeStones(other.objTimeStones),
      objProcess(other.objProcess),
      objProcessFill(other.objProcessFill),
      txtProcess(other.txtProcess),
      maxRecruit(other.maxRecruit),
      timeNotify(other.timeNotify) {}

// After the copy constructor the references still point at the source popup's objects; this turns
// them to the copy's own. Without it a copy would move the doors and cards of the popup it came
// from. The sprites in sprRes and the curve are not remapped.
void GachaDialog::RemapReferences(const platform::CloneMap& map) {
    for (auto* list : {&objCardBase, &objRecruited, &vfxRefresh, &vfxSR, &vfxSSR, &vfxSRClaim, &vfxSSRClaim,
                       &vfxBaseClaim, &_vfxShowUpInCollection})
        RemapAll(map, *list);
    RemapAll(map, itemCardInfoUI);
    RemapAll(map, objLights);
    RemapAll(map, objBlack);
    RemapAll(map, objTimeStones);
    for (auto* ref : {&tagNew, &tagDuplicate, &objReward, &objGemNotEnough, &objBlock, &objProcess})
        map.Remap(*ref);
    for (auto* ref : {&btnClaimReward, &btnRecruit, &btnRefresh, &btnGiveUp, &btnClose, &btnAddTicket})
        map.Remap(*ref);
    for (auto* ref : {&txtDuplicateGems, &txtRecruitTitle, &txtRecruitCost, &txtRefreshCost, &txtGemNotEnough,
                      &txtProcess})
        map.Remap(*ref);
    map.Remap(cardDetail);
    map.Remap(imgRecruitRes);
    map.Remap(doorL);
    map.Remap(doorR);
    map.Remap(objProcessFill);
    map.Remap(timeNotify);
    bound_ = false;  // the copy binds its own buttons
}

// ---- life cycle ----

void GachaDialog::Awake() {
    // A seed given through SeedRandom before Awake is kept. The rules and the cosmetics have
    // separate streams, so a cosmetic draw does not change which cards or rarities come next.
    if (!seeded_) {
        platform::Random& source = platform::Engine::Current().Random();
        rules_.InitState(source.Range(0, std::numeric_limits<int>::max()));
        cosmetics_.InitState(source.Range(0, std::numeric_limits<int>::max()));
        seeded_ = true;
    }
}

// Makes the draws repeatable. The cosmetic stream gets seed + 1, so the two streams do not start
// from the same seed.
void GachaDialog::SeedRandom(int seed) {
    rules_.InitState(seed);
    cosmetics_.InitState(seed + 1);
    seeded_ = true;
}

void GachaDialog::OnEnable() {
    // The setup runs once per popup. Binding again on a later enable would add second listeners,
    // and one click would then pay or refresh twice.
    if (bound_) return;
    bound_ = true;
    BindButtons();
    InitGachaCases(false);
    if (timeNotify) timeNotify->InitNotify();
}

// Each listener holds a reference and tests it before the call, so a click that arrives after the
// popup is gone does nothing. Buttons that are not wired are skipped.
void GachaDialog::BindButtons() {
    const platform::Ref<GachaDialog> self(this);
    auto bind = [&](platform::Ref<platform::ui::Button>& button, void (GachaDialog::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (self) (self.Get()->*handler)();
            });
    };
    bind(btnClose, &GachaDialog::ClickClose);
    bind(btnRecruit, &GachaDialog::ClickRecruit);
    bind(btnRefresh, &GachaDialog::ClickRefresh);
    bind(btnGiveUp, &GachaDialog::ClickGiveUp);
    bind(btnClaimReward, &GachaDialog::ClickClaimReward);
#if CARDGAME_DEVELOPER
    bind(btnAddTicket, &GachaDialog::ClickAddTicket);
#endif
}

// The doors are put in their closed position before InitData fills the cards, so the set is built
// behind them. InitData(false) keeps a stored set that is still complete and not used up.
void GachaDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    OpenDoor({});
    InitData(false);
    UpdateFill();
    HomeUI::ActiveModelMainIfPresent(false);
    if (TicketUI* tickets = Tolm::DialogManager::Show<TicketUI>()) tickets->Refresh();
    // Gems and tickets stay in sight above the popup (the gem counter pays duplicates).
    platform::Engine& engine = platform::Engine::Current();
    if (auto* gems = engine.FindObjectOfType<GemUI>()) gems->transform().SetAsLastSibling();
    if (auto* tickets = engine.FindObjectOfType<TicketUI>()) tickets->transform().SetAsLastSibling();
}

void GachaDialog::Hide(Action onHide) {
    Tolm::Dialog::Hide(std::move(onHide));
    HomeUI::ActiveModelMainIfPresent(true);
    // Looked up: hiding a counter the manager never made would only log that it is missing.
    if (auto* tickets = platform::Engine::Current().FindObjectOfType<TicketUI>()) tickets->Hide();
}

// Searches the manager's dialogs by type and returns the first match, or null when there is no
// manager or no such popup.
GachaDialog* GachaDialog::Find() {
    Tolm::DialogManager* manager = Tolm::DialogManager::Instance();
    if (!manager) return nullptr;
    for (const auto& entry : manager->Dialogs)
        if (auto* dialog = dynamic_cast<GachaDialog*>(entry.Get())) return dialog;
    return nullptr;
}

// Replaces a set whose time is up, in one of three ways: at once when the popup is visible and
// idle, later when it is busy, or through storage alone when it is hidden or null.
void GachaDialog::RefreshGachaOutOfTime(GachaDialog* popup) {
    if (popup && popup->gameObject().ActiveInHierarchy()) {
        // A set is never swapped under a running roll or an open result.
        if (popup->IsBlocked() || (popup->objReward && popup->objReward->ActiveSelf())) {
            // Picked up when the doors next finish opening with no result shown, or cleared by any
            // ReplaceSet that comes first.
            popup->renewPending_ = true;
        } else {
            popup->ClickGiveUp();
        }
        return;
    }
    // With the ids emptied, the next InitData(false) finds no cards and so draws a new set;
    // nothing needs drawing now.
    GachaData::ResetGacha();
}

// ---- the set ----

void GachaDialog::InitGachaCases(bool) { cases_.InitGachaCases(); }

std::optional<ECardRarity> GachaDialog::RollAndSplit(int caseNumber) {
    return cases_.RollAndSplit(caseNumber, rules_);
}

// Uses the rarities of the whole set, recruited cards included, so the case stays the same from
// the first recruit to the last. A mix without a table gives -1, for which RollAndSplit returns
// nothing.
int GachaDialog::GetIndexRecruits() const { return GachaCases::FindCaseIndexByRarityList(eCards); }

// Draws three rarities, then one card for each, and stores only the ids; InitData reads them back
// to fill the lists. The draws come from the rules stream, so a fixed seed and the same catalogue
// give the same set.
void GachaDialog::RandomCardGacha() {
    CardDataManager* cards = Cards();
    const GachaRecruitRule::Rarities rarities = GachaRecruitRule::DrawSetRarities(rules_);
    for (int i = 0; i < GachaRecruitRule::kCards; ++i) {
        const int rarity = static_cast<int>(rarities[static_cast<size_t>(i)]);
        std::vector<std::shared_ptr<CardDataSO>> pool;
        if (cards) {
            for (const auto& card : cards->GetAllCardWithRarityCache(rarity))
                if (card && card->themeCard <= kSetCollections) pool.push_back(card);
            // When the first collections have no card of this rarity, cards of that rarity from
            // every collection are allowed, so the drawn rarity is kept.
            if (pool.empty()) pool = cards->GetAllCardWithRarityCache(rarity);
        }
        std::shared_ptr<CardDataSO> card;
        if (!pool.empty()) {
            card = pool[static_cast<size_t>(rules_.Range(0, static_cast<int>(pool.size())))];
        } else if (cards) {
            card = cards->RandomCardWithRarity(rarity, false, kSetCollections);  // logs; any card
        }
        // An empty id marks a slot with no card. The next InitData(false) counts the set as
        // incomplete and draws again.
        GachaData::SetCardRecruit(i, card ? card->ID : std::string());
        if (card)
            platform::Log::Info("check card random = " + card->NameID + "_" +
                                std::to_string(card->themeCard));
    }
}

int GachaDialog::CardsLeft() const { return GachaRecruitRule::CardsLeft(RecruitedFlags()); }

// Read from storage on every call rather than cached, so CardsLeft and the buttons follow a flag
// as soon as it is written.
GachaRecruitRule::Flags GachaDialog::RecruitedFlags() const {
    GachaRecruitRule::Flags flags{};
    for (int i = 0; i < GachaRecruitRule::kCards; ++i)
        flags[static_cast<size_t>(i)] = GachaData::CardRecruited(i);
    return flags;
}

// Gives a fixed array of three even when eCards is shorter; the slots left over read as Common.
GachaRecruitRule::Rarities GachaDialog::TileRarities() const {
    GachaRecruitRule::Rarities tiles{ECardRarity::Common, ECardRarity::Common, ECardRarity::Common};
    for (size_t i = 0; i < tiles.size() && i < eCards.size(); ++i) tiles[i] = eCards[i];
    return tiles;
}

// Rebuilds the popup from storage. Without refresh it tries the stored set and switches to refresh
// when that set cannot be used; with refresh it clears, draws and reads back a new one. Both ways
// end in the same pass over the tiles and buttons.
void GachaDialog::InitData(bool refresh) {
    listCardDataSO.clear();
    eCards.clear();
    CardDataManager* cards = Cards();
    if (!refresh) {
        for (int i = 0; i < GachaRecruitRule::kCards; ++i) {
            auto card = cards ? cards->GetCardDataByID(GachaData::CardRecruit(i)) : nullptr;
            // Skipping shifts later cards down a slot, but it also leaves fewer than three, which
            // forces a refresh below. A set that is kept therefore has list indexes equal to its
            // slots.
            if (!card) continue;
            listCardDataSO.push_back(card);
            eCards.push_back(static_cast<ECardRarity>(card->GetRarityFinal()));
        }
        // A set that lost a card, or that was taken in full (the game stopped on the second
        // result), is replaced like a set that never was.
        if (listCardDataSO.size() != GachaRecruitRule::kCards || CardsLeft() == 0) refresh = true;
    }
    if (refresh) {
        listCardDataSO.clear();
        eCards.clear();
        InitGachaCases(true);
        // The reset must come before the draw, as it empties the ids that RandomCardGacha then
        // writes.
        GachaData::ResetGacha();
        RandomCardGacha();
        for (const auto& mark : objRecruited)
            if (mark) mark->SetActive(false);
        for (int i = 0; i < GachaRecruitRule::kCards; ++i) {
            auto card = cards ? cards->GetCardDataByID(GachaData::CardRecruit(i)) : nullptr;
            // Pushed even when null, unlike above, so index i stays slot i; a missing card counts
            // as Rare in eCards.
            listCardDataSO.push_back(card);
            eCards.push_back(card ? static_cast<ECardRarity>(card->GetRarityFinal()) : ECardRarity::Rare);
        }
        // Only a new set gets a new target time. Reopening the popup on a kept set leaves the
        // countdown as it was.
        if (timeNotify) {
            timeNotify->RefreshTargetTime();
            timeNotify->InitNotify();
        }
    }
    // Entries start empty and are filled only for cards not yet recruited. The position still
    // equals the slot, so readers must expect gaps: with card 1 taken, entries 0 and 2 are set.
    listItemCardInfoUI.assign(itemCardInfoUI.size(), {});
    for (size_t i = 0; i < itemCardInfoUI.size() && i < listCardDataSO.size(); ++i) {
        const bool recruited = GachaData::CardRecruited(static_cast<int>(i));
        SetCardRecruited(static_cast<int>(i), recruited);
        if (!recruited) listItemCardInfoUI[i] = itemCardInfoUI[i];
        if (itemCardInfoUI[i] && listCardDataSO[i])
            itemCardInfoUI[i]->SetInfo(listCardDataSO[i], false, false);
        SetAlpha(i < objLights.size() ? objLights[i] : GraphicRef{}, 0.0f);
        if (recruited) ShowGlows(static_cast<int>(i), false);
        SetAlpha(i < objBlack.size() ? objBlack[i] : GraphicRef{}, recruited ? kCoverAlpha : 0.0f);
    }
    // Comes after eCards is filled, because the glows are chosen by rarity.
    SetupToOpen(refresh);
    UpdateRecruitBtn();
    UpdateGiveUpBtn();
}

// ---- looks ----

void GachaDialog::SetActive(const std::vector<ObjectRef>& list, int index, bool active) {
    // Ignores an index outside the list and an empty reference, so an effect list may be shorter
    // than the set.
    if (index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)])
        list[static_cast<size_t>(index)]->SetActive(active);
}

void GachaDialog::SetAlpha(const GraphicRef& graphic, float alpha) {
    if (!graphic) return;
    platform::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// Sets both effects every time, so one left from an earlier set is switched off. Only Epic and
// Legendary cards glow; an index without a rarity counts as Common and shows neither.
void GachaDialog::ShowGlows(int cardIndex, bool on) {
    const ECardRarity rarity = static_cast<size_t>(cardIndex) < eCards.size()
                                   ? eCards[static_cast<size_t>(cardIndex)]
                                   : ECardRarity::Common;
    SetActive(vfxSR, cardIndex, on && rarity == ECardRarity::Epic);
    SetActive(vfxSSR, cardIndex, on && rarity == ECardRarity::Legendary);
}

void GachaDialog::SetCardRecruited(int cardIndex, bool recruited) {
    SetActive(objRecruited, cardIndex, recruited);
}

// A new set starts with its card backs on and glows off, as a glow would give away the rarity
// before the card turns. A kept set shows its faces at once, with glows on the cards still to be
// won.
void GachaDialog::SetupToOpen(bool isRefresh) {
    for (int i = 0; i < GachaRecruitRule::kCards; ++i) {
        SetActive(objCardBase, i, isRefresh);
        if (!isRefresh)
            ShowGlows(i, !GachaData::CardRecruited(i));
        else
            ShowGlows(i, false);
    }
    if (isRefresh) StartOpenCardBase();
}

// Schedules two calls for each card: the first starts the effect and the shake, the second ends
// both and takes the back away. The staggered starts turn the cards from slot 0 to slot 2.
void GachaDialog::StartOpenCardBase() {
    const platform::Ref<GachaDialog> self(this);
    for (int i = 0; i < GachaRecruitRule::kCards; ++i) {
        const float at = kBackTurnStart + kBackTurnStep * static_cast<float>(i);
        platform::Tweens::DelayedCall(
            at,
            [self, i] {
                if (!self) return;
                SetActive(self->vfxRefresh, i, true);
                if (static_cast<size_t>(i) < self->itemCardInfoUI.size() &&
                    self->itemCardInfoUI[static_cast<size_t>(i)]) {
                    platform::Transform& tile = self->itemCardInfoUI[static_cast<size_t>(i)]->transform();
                    platform::Tweens::ShakePosition(tile, kBackTurnSeconds, 10.0f, 50, 10.0f, true)
                        .SetIgnoreTimeScale();
                }
            },
            true)
            .SetTarget(this);
        platform::Tweens::DelayedCall(
            at + kBackTurnSeconds,
            [self, i] {
                if (!self) return;
                AudioManager::Instance()->PlayOneShot("ui_gacha_tick");
                SetActive(self->objCardBase, i, false);
                SetActive(self->vfxRefresh, i, false);
                if (static_cast<size_t>(i) < self->itemCardInfoUI.size() &&
                    self->itemCardInfoUI[static_cast<size_t>(i)]) {
                    platform::Transform& tile = self->itemCardInfoUI[static_cast<size_t>(i)]->transform();
                    platform::Tweens::Kill(&tile, true);  // a shake ends where it started
                }
                // The flag is read when the card turns, not when the call was scheduled.
                self->ShowGlows(i, !GachaData::CardRecruited(i));
            },
            true)
            .SetTarget(this);
    }
}

// A plain switch, not a counter: one Block(false) lifts the block however many times it was set.
// Code that needs it to last past a door move has to set it again.
void GachaDialog::Block(bool block) {
    if (objBlock) objBlock->SetActive(block);
}

// Slides the doors from closed to open with input blocked. Both take timeMove, so the left door's
// completion stands for both and runs the callback. With a door missing, the callback runs at
// once.
void GachaDialog::OpenDoor(Action onComplete) {
    Block(true);
    if (!doorL || !doorR) {
        Block(false);
        if (onComplete) onComplete();
        return;
    }
    // The start is set outright, so the slide begins from closed wherever the doors were. The left
    // door mirrors the right one with the sign turned.
    doorR->SetAnchoredPosition({doorXClose, doorR->AnchoredPosition().y});
    doorL->SetAnchoredPosition({-doorXClose, doorL->AnchoredPosition().y});
    platform::Tweens::AnchorPosX(*doorR, doorXOpen, timeMove)
        .SetEase(platform::Ease::OutBack)
        .SetIgnoreTimeScale();
    const platform::Ref<GachaDialog> self(this);
    platform::Tweens::AnchorPosX(*doorL, -doorXOpen, timeMove)
        .SetEase(platform::Ease::OutBack)
        .SetIgnoreTimeScale()
        .OnComplete([self, onComplete = std::move(onComplete)] {
            if (!self) return;
            self->Block(false);
            if (onComplete) onComplete();
            // Last in the order, because ClickGiveUp blocks input and starts closing the doors
            // again; unblocking after it would let clicks through during the swap.
            if (self->renewPending_ && !(self->objReward && self->objReward->ActiveSelf())) self->ClickGiveUp();
        });
}

// The reverse of OpenDoor, starting from the open position. Input is unblocked before the callback
// runs, so a callback with more work to do must block again itself, as ReplaceSet does.
void GachaDialog::CloseDoor(Action onComplete) {
    Block(true);
    if (!doorL || !doorR) {
        Block(false);
        if (onComplete) onComplete();
        return;
    }
    doorR->SetAnchoredPosition({doorXOpen, doorR->AnchoredPosition().y});
    doorL->SetAnchoredPosition({-doorXOpen, doorL->AnchoredPosition().y});
    platform::Tweens::AnchorPosX(*doorR, doorXClose, timeMove)
        .SetEase(platform::Ease::InBack)
        .SetIgnoreTimeScale();
    const platform::Ref<GachaDialog> self(this);
    platform::Tweens::AnchorPosX(*doorL, -doorXClose, timeMove)
        .SetEase(platform::Ease::InBack)
        .SetIgnoreTimeScale()
        .OnComplete([self, onComplete = std::move(onComplete)] {
            if (!self) return;
            self->Block(false);
            if (onComplete) onComplete();
        });
}

// ---- buttons ----

void GachaDialog::UpdateRecruitBtn() {
    // The look is worked out from the cards left, the tickets and the gems, so this has to run
    // again after any of them changes.
    const GachaRecruitRule::ButtonLook look =
        GachaRecruitRule::RecruitButton(CardsLeft(), ResData::Ticket(), ResData::Gem());
    if (txtRecruitTitle) txtRecruitTitle->SetText(look.title);
    if (txtRecruitCost) txtRecruitCost->SetText(look.cost);
    // The cast turns a negative picture number into a huge one, so this single test covers both
    // ends of the list.
    if (imgRecruitRes && static_cast<size_t>(look.picture) < sprRes.size())
        imgRecruitRes->SetSprite(sprRes[static_cast<size_t>(look.picture)]);
    if (objGemNotEnough) objGemNotEnough->SetActive(look.gemWarning.has_value());
    if (txtGemNotEnough && look.gemWarning) txtGemNotEnough->SetText(*look.gemWarning);
}

// Exactly one of the two buttons is shown, decided by the number of cards left.
void GachaDialog::UpdateGiveUpBtn() {
    const bool giveUp = GachaRecruitRule::ShowGiveUp(CardsLeft());
    if (btnGiveUp) btnGiveUp->gameObject().SetActive(giveUp);
    if (btnRefresh) btnRefresh->gameObject().SetActive(!giveUp);
}

void GachaDialog::ClickRecruit() {
    const int left = CardsLeft();
    if (left == 0) return;  // a set taken in full is replaced when the popup opens
    // Decided once from the balances before anything is taken, so the charge below cannot change
    // the way of paying.
    const GachaRecruitRule::Pay payment = GachaRecruitRule::Payment(left, ResData::Ticket(), ResData::Gem());
    // The ad branch leaves before the transaction opens, since its answer comes through a callback
    // and nothing is paid here.
    if (payment == GachaRecruitRule::Pay::Ad) {
        ClickRecruitAds();
        return;
    }
    // The ticket or the gems and the recruited card in one commit: never paid without the card.
    platform::PrefsTransaction recruit;
    switch (payment) {
        case GachaRecruitRule::Pay::Ad:
            return;
        case GachaRecruitRule::Pay::Ticket:
            Tolm::DialogManager::Get<TicketUI>()->AddTicket(-1);
            break;
        case GachaRecruitRule::Pay::Gems:
            Tolm::DialogManager::Get<GemUI>()->AddGem(-GachaRecruitRule::kSecondRecruitGems);
            break;
    }
    // Runs while the transaction object is still in scope, which is what puts the card in the same
    // commit as the payment.
    OnRecruit();
    LogClick("recruit");
}

void GachaDialog::ClickRecruitAds() {
    // Input stays out until the ad has answered, so one tap asks for one ad, and one answer
    // recruits one card.
    std::optional<Tolm::RequestGate::Ticket> ticket = recruitAd_.Open();
    if (!ticket) return;
    // Set before the ad is requested, so that an answer arriving during the call itself would
    // still lift it.
    Block(true);
    const platform::Ref<GachaDialog> self(this);
    GlobalManager::Ads().ShowRewarded(kRecruitAdPlacement, true,
                                           [self, ticket = *ticket](Vexlo::Data::AdShowStatus status, bool earned) mutable {
                                               // The ticket is answered first, even if the popup is
                                               // gone by then; a refused answer or a missing popup
                                               // ends here without a recruit.
                                               if (!ticket.Answer() || !self) return;
                                               self->Block(false);
                                               // Both are required: an ad that was shown but not
                                               // watched to the reward gives the notice instead of
                                               // a card.
                                               if (status == Vexlo::Data::AdShowStatus::ShowOk && earned) {
                                                   self->OnRecruit();
                                               } else {
                                                   GlobalManager::ShowNotiRewardAd(status);
                                               }
                                           });
    LogClick("recruit_ads");
}

void GachaDialog::ClickRefresh() {
    // The balance is tested before anything changes, so a refused refresh leaves the set and the
    // gems as they were.
    if (ResData::Gem() < GachaRecruitRule::kRefreshGems) {
        Tolm::DialogManager::ShowNotification(kNotEnoughGemToast, 2.0f, -100.0f, 125.0f);
        return;
    }
    Tolm::DialogManager::Get<GemUI>()->AddGem(-GachaRecruitRule::kRefreshGems);
    ReplaceSet(true);
    LogClick("refresh");
}

// Replaces the set without charge. An expired set comes through here as well, so its renewal is
// logged as "give_up" too.
void GachaDialog::ClickGiveUp() {
    ReplaceSet(false);
    LogClick("give_up");
}

// Swaps the set out of sight: close the doors, draw and lay out the new cards, wait, then open.
// Input stays blocked until OpenDoor completes.
void GachaDialog::ReplaceSet(bool updateButtons) {
    // Cleared first, since this swap also serves a waiting renewal; left set, it would replace the
    // new set as soon as the doors opened.
    renewPending_ = false;
    for (int i = 0; i < GachaRecruitRule::kCards; ++i) GachaData::Recruit(i, false);
    Block(true);
    const platform::Ref<GachaDialog> self(this);
    CloseDoor([self, updateButtons] {
        if (!self) return;
        // CloseDoor has just lifted the block. Without this, buttons would work during the pause
        // before the doors open.
        self->Block(true);
        self->InitData(true);
        if (updateButtons) {
            self->UpdateRecruitBtn();
            self->UpdateGiveUpBtn();
        }
        // The card turns were scheduled by InitData just before, so the first one, at 0.5 seconds,
        // starts about 0.25 seconds after the doors begin to open.
        platform::Tweens::DelayedCall(
            kReopenDelay,
            [self] {
                if (self) self->OpenDoor({});
            },
            true)
            .SetTarget(self.Get());
    });
}

// The popup is hidden only once the doors have met, and CloseDoor blocks further clicks until
// then.
void GachaDialog::ClickClose() {
    const platform::Ref<GachaDialog> self(this);
    CloseDoor([self] {
        if (self) self->Hide();
    });
}

#if CARDGAME_DEVELOPER
CARDGAME_DEVELOPER_ONLY(gacha_add_ticket)
void GachaDialog::ClickAddTicket() { Tolm::DialogManager::Get<TicketUI>()->AddTicket(kAddTicketAmount); }
#endif
