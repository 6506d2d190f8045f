/*
 * Runs pack openings one request at a time. The current request lives in the members while busy_
 * is set; each round takes one pack from it, loads a model and fills it, and the fourth filed card
 * leads through EndOfPack to the next round. When nothing is left, FinishRequest runs the done
 * action. A newer request moves the current one onto suspended_, a stack resumed from the top.
 * Routines and delayed calls carry the generation_ they began with and give up once it has moved
 * on, so whatever replaces or drops a pack must raise it.
 */
#include "cards/opening/card_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "cards/world/addressable_ctrl.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_pack.h"
#include "cards/world/card_scene_layout.h"
#include "cards/screens/card_screen_services.h"
#include "cards/progress/data_manager.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/internal/card_screen_calls.h"
#include "cards/internal/main_camera.h"
#include "framework/extensions/extensions.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {

// An empty reference is skipped, so the blur, the canvas and the dark mesh are optional in a
// scene.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

IngameCardBoxDialog* CardBox() { return cards_internal::ExistingDialog<IngameCardBoxDialog>(); }

}  // namespace

// A clone takes only the addresses and scene references; requests, counters and the generation
// start afresh. A new reference into the scene needs a line here and one in RemapReferences. The
// two objects made in Awake are left out, as each instance makes its own.
CardManager::CardManager(const CardManager& other)
    : Tolm::SingletonMono<CardManager>(other),
      cardPackPrefAddress(other.cardPackPrefAddress),
      cardPackSpecialPrefAddress(other.cardPackSpecialPrefAddress),
      blurBg(other.blurBg),
      blackBgMesh(other.blackBgMesh),
      canvas(other.canvas),
      tearHint(other.tearHint) {}

void CardManager::Awake() {
    auto* parent = platform::GameObject::Create("ParrentCardPack");
    parent->transform().SetPosition(CardSceneLayout::kCardParentPosition);
    parent->transform().SetEulerAngles(CardSceneLayout::kCardParentRotation);
    parrentCardPack = &parent->transform();
    auto* anchor = platform::GameObject::Create("PackAnchor");
    anchor->transform().SetPosition(CardSceneLayout::kPackAnchor);
    fallbackAnchor_ = &anchor->transform();
}

void CardManager::OnDestroy() {
    // Nothing is left waiting on a scene that ends.
    std::vector<Action> pending;
    if (_onSpawnPacksDone) pending.push_back(std::exchange(_onSpawnPacksDone, {}));
    for (Request& r : suspended_) {
        if (r.done) pending.push_back(std::move(r.done));
    }
    suspended_.clear();
    busy_ = false;
    // The actions run last, once the state is cleared, so one that calls back in finds no busy
    // request and an empty stack. The current request's action comes first, then the suspended
    // ones from the oldest.
    for (Action& done : pending) done();
}

CardPack* CardManager::PackOnScreen() const {
    return packModel_ ? packModel_->GetComponentInChildren<CardPack>(true) : nullptr;
}

// A waiting vipCard_ is not counted, because SpawnPacksCardInData deals with it before asking
// this.
bool CardManager::IsHasDataSetup() const { return !_packOpenList.empty() || !_packSavedList.empty() || single_; }

// ---- requests ----

CardManager::Request CardManager::TakeCurrent() {
    Request r;
    r.rarities = std::move(_packOpenList);
    r.saved = std::move(_packSavedList);
    // A moved-from optional still holds a value, so exchange is used to leave these members really
    // empty. The two lists are cleared below for a like reason: a move promises nothing about what
    // stays behind.
    r.single = std::exchange(single_, std::nullopt);
    r.vipCard = std::exchange(vipCard_, std::nullopt);
    r.savedAreBoxes = std::exchange(savedAreBoxes_, false);
    r.done = std::exchange(_onSpawnPacksDone, {});
    _packOpenList.clear();
    _packSavedList.clear();
    return r;
}

void CardManager::Begin(Request request) {
    if (busy_) {
        // The earlier request gives up the pack on screen and waits for this one to end.
        AbandonPack();
        // The pack on screen has already left the lists, so it is not opened again: a request for
        // three packs broken off during the second goes on with the third. One with no packs, card
        // or done action left is dropped.
        Request earlier = TakeCurrent();
        if (earlier.HasPacks() || earlier.vipCard || earlier.done) suspended_.push_back(std::move(earlier));
    }
    busy_ = true;
    _packOpenList = std::move(request.rarities);
    _packSavedList = std::move(request.saved);
    single_ = request.single;
    vipCard_ = std::move(request.vipCard);
    savedAreBoxes_ = request.savedAreBoxes;
    _onSpawnPacksDone = std::move(request.done);
    SpawnPacksCardInData();
}

void CardManager::SpawnPacksCard(std::vector<ECardRarity> packOpenList, Action onSpawnPacksDone) {
    // With nothing to open, the caller is answered at once and a request already running is not
    // disturbed.
    if (packOpenList.empty()) {
        if (onSpawnPacksDone) onSpawnPacksDone();
        return;
    }
    Request r;
    r.rarities = std::move(packOpenList);
    r.done = std::move(onSpawnPacksDone);
    Begin(std::move(r));
}

void CardManager::SpawnPacksCard(std::vector<CardPackSaved> packSavedList, std::function<void()> onSpawnPacksDone) {
    if (packSavedList.empty()) {
        if (onSpawnPacksDone) onSpawnPacksDone();
        return;
    }
    Request r;
    r.saved = std::move(packSavedList);
    r.done = std::move(onSpawnPacksDone);
    Begin(std::move(r));
}

void CardManager::OpenBox(CardPackSaved box, std::function<void()> onDone) {
    Request r;
    r.saved.push_back(std::move(box));
    // Makes SpawnRoutine load the special pack model for this saved pack.
    r.savedAreBoxes = true;
    r.done = std::move(onDone);
    Begin(std::move(r));
}

void CardManager::SpawnPackCard(ECardRarity rarityPack, platform::Transform* pointSpawnCardPack, bool isSpecial,
                                int32_t indexCardPack, Action onSpawnPacksDone) {
    // Set before Begin, since the routine started there reads it through PackAnchor.
    pointSpawnCardPack_ = pointSpawnCardPack;
    Request r;
    // The cards are rolled now, before any model loads, so the result is settled even if the
    // opening is broken off later.
    r.single = Request::Single{rarityPack, isSpecial, indexCardPack, CardPack::RollCards(rarityPack, indexCardPack, false)};
    r.done = std::move(onSpawnPacksDone);
    Begin(std::move(r));
}

void CardManager::SpawnCardVip(std::string idCard, std::vector<CardPackSaved> packSavedList,
                               std::function<void()> onSpawnPacksDone) {
    // An empty pack list is fine here: the card is revealed and the done action follows it.
    Request r;
    r.vipCard = std::move(idCard);
    r.saved = std::move(packSavedList);
    r.done = std::move(onSpawnPacksDone);
    Begin(std::move(r));
}

// Starts the next round, or ends the request when nothing is left. A granted card goes first, and
// its routine comes back here for the packs.
void CardManager::SpawnPacksCardInData() {
    if (vipCard_) {
        const uint64_t generation = ++generation_;
        std::string id = std::move(*vipCard_);
        // Cleared so that the second pass, after the reveal, goes on to the packs instead of
        // showing the card again.
        vipCard_.reset();
        StartRoutine(VipRoutine(generation, std::move(id)));
        return;
    }
    if (!IsHasDataSetup()) {
        FinishRequest(true);
        return;
    }
    const uint64_t generation = ++generation_;
    // If the routine could not start, busy_ would stay set and the caller would wait for good, so
    // the request is aborted instead.
    if (!StartRoutine(SpawnRoutine(generation)).Valid()) AbortRequest("the pack opening is not active");
}

void CardManager::ResetOnSpawnPacksDone() {
    // The action is taken out before it runs, so it cannot run a second time when the request
    // ends.
    if (Action done = std::exchange(_onSpawnPacksDone, {})) done();
}

void CardManager::FinishRequest(bool showCardBox) {
    // The action is taken and busy_ cleared before anything else runs, so the action may safely
    // begin a new request. If B interrupted A and B's action begins C, A stays on the stack until
    // C has ended.
    Action done = std::exchange(_onSpawnPacksDone, {});
    busy_ = false;
    if (showCardBox) {
        if (IngameCardBoxDialog* box = CardBox()) box->ShowCardBox();
    }
    if (done) done();
    // An earlier request goes on where it stopped, unless the done action began a new one.
    if (!busy_ && !suspended_.empty()) {
        // The last one suspended resumes first: if B interrupted A and C interrupted B, then B
        // goes on after C, and A after B.
        Request earlier = std::move(suspended_.back());
        suspended_.pop_back();
        Begin(std::move(earlier));
    }
}

// Drops the packs still to come, but ends through FinishRequest, so the done action runs and a
// suspended request can resume.
void CardManager::AbortRequest(const std::string& reason) {
    platform::Log::Warning("CardManager: the pack opening ends early: " + reason);
    ++generation_;  // late calls of this request's pack find nothing to do
    AbandonPack();
    CardScreenServices::Shell().HideWaiting({});
    ActiveBgBlur(false);
    ActiveCanvas(false);
    SetActive(blackBgMesh, false);
    _packOpenList.clear();
    _packSavedList.clear();
    single_.reset();
    vipCard_.reset();
    CountCardPackOpen = 0;
    CountCardFill = 0;
    FinishRequest(true);
}

void CardManager::AbandonPack() {
    ++generation_;  // its routines and delayed calls stop at their next step
    // Without a name this clears the pending timers, among them an EndOfPack still waiting out its
    // delay.
    CancelInvoke();
    if (packModel_) platform::Destroy(packModel_.Get());
    packModel_ = {};
    // Its cards joined the collection when the pack was rolled (a store pack's duplicates were paid
    // then too); a duplicate of a pack rolled otherwise, not yet paid, is paid now.
    int32_t gems = 0;
    for (const platform::Ref<PromoCard>& card : listCardPromoOpenByPack) {
        if (!card) continue;
        // Cards with isClickFill set are neither paid for nor destroyed here. Of three others, one
        // new, one paid duplicate and one unpaid duplicate, only the last adds gems, yet all three
        // are destroyed.
        if (!card->isClickFill && !card->isNewCard() && !card->duplicateGemsPaid) gems += card->GetRewardByRarityUnlock();
        if (!card->isClickFill) platform::Destroy(&card->gameObject());
    }
    listCardPromoOpenByPack.clear();
    if (gems > 0) CardScreenServices::Shell().AddGem(gems);
    CountCardPackOpen = 0;
    CountCardFill = 0;
    IsOpeningCardPremium = false;
}

platform::Transform& CardManager::PackAnchor() {
    // A point given by the caller wins, then the camera's own, and the object made in Awake is the
    // last resort, so there is always an anchor.
    if (pointSpawnCardPack_) return *pointSpawnCardPack_;
    if (platform::Transform* rig = CardScreenServices::Camera().PointSpawnCardPack()) return *rig;
    return *fallbackAnchor_;
}

platform::Routine CardManager::SpawnRoutine(uint64_t generation) {
    ICardShell& shell = CardScreenServices::Shell();
    shell.ShowWaiting(false);
    ActiveBgBlur(true);
    co_yield platform::NextFrame{};
    CardScreenServices::Camera().SetCameraToMain();
    platform::Transform& anchor = PackAnchor();
    listCardPromoOpenByPack.clear();
    isSelectCard = false;
    CountCardPackOpen = 0;
    CountCardFill = 0;

    // What this pack is, taken from the request now so a later request cannot change it.
    const bool isSingle = single_.has_value();
    const Request::Single single = single_.value_or(Request::Single{});
    std::optional<CardPackSaved> saved;
    std::optional<ECardRarity> rarity;
    // One pack is taken per round: the single one first, then saved packs from the front, then
    // plain rarities. The rest stays in the members for the next round.
    if (isSingle) {
        single_.reset();
    } else if (!_packSavedList.empty()) {
        saved = std::move(_packSavedList.front());
        _packSavedList.erase(_packSavedList.begin());
    } else if (!_packOpenList.empty()) {
        rarity = _packOpenList.front();
        _packOpenList.erase(_packOpenList.begin());
    }
    // A pack asked for by rarity alone never gets the special model.
    const bool special = isSingle ? single.isSpecial : (saved && savedAreBoxes_);
    const std::string address = special ? cardPackSpecialPrefAddress : cardPackPrefAddress;

    platform::GameObject* model = nullptr;
    // The callback writes to a local by reference, which holds because the local lives in this
    // coroutine's frame while the load is awaited.
    platform::Routine load = AddressableCtrl::InstantiateAsset(address, [&model](platform::GameObject* made) { model = made; });
    co_yield std::move(load);
    // The request may have been replaced during the load. The new model then belongs to nobody
    // else and has to be destroyed here.
    if (generation != generation_) {
        if (model) platform::Destroy(model);
        co_return;
    }
    CardPack* pack = model ? model->GetComponentInChildren<CardPack>(true) : nullptr;
    if (!pack) {
        if (model) platform::Destroy(model);
        AbortRequest("no pack model at " + address);
        co_return;
    }
    packModel_ = model;
    // The pack takes its place from the anchor and is let go below with its world placement kept,
    // so later moves of the anchor do not carry it along.
    model->transform().SetParent(&anchor, false);
    model->transform().SetLocalPosition({0, 0, 0});
    model->transform().SetEulerAngles({0, -180, 0});

    if (saved) {
        pack->Init(saved->CardList, saved->CardIdDupList, saved->RarityPack);
    } else if (isSingle) {
        // A roll made by SpawnPackCard is shown as it is; rolling again would show other cards
        // than those already settled.
        if (single.rolled) {
            pack->Init(single.rarity, *single.rolled);
        } else {
            pack->Init(single.rarity, single.indexCardPack, false);
        }
    } else {
        pack->Init(rarity.value_or(ECardRarity::Common), 0, true);
    }

    model->transform().SetParent(nullptr, true);
    shell.HideWaiting({});
    // A single pack leaves the card box screen as it is.
    if (!isSingle) cards_internal::ShowDialog<IngameCardBoxDialog>(true);
}

// Missing data, an unknown id or a failed load does not stop the request: revealed stays false, a
// warning is logged, and the packs and the done action follow as usual.
platform::Routine CardManager::VipRoutine(uint64_t generation, std::string idCard) {
    CardDataManager* cards = DataManager::Find() ? DataManager::Find()->cardData : nullptr;
    std::shared_ptr<CardDataSO> record = cards ? cards->GetCardDataByID(idCard) : nullptr;
    bool revealed = false;
    if (record) {
        platform::GameObject* made = nullptr;
        platform::Routine load =
            AddressableCtrl::InstantiateAsset(kUnpackedCardAddress, [&made](platform::GameObject* object) { made = object; });
        co_yield std::move(load);
        if (generation != generation_) {
            if (made) platform::Destroy(made);
            co_return;
        }
        PromoCard* card = made ? made->GetComponent<PromoCard>() : nullptr;
        if (card) {
            card->transform().SetParent(parrentCardPack.Get(), false);
            card->transform().SetLocalPosition({0, 0, 0});
            card->transform().SetLocalRotation(platform::Quaternion::identity);
            card->Init(record);
            // Set after Init so that it has the last word: a granted card is shown as new, without
            // the duplicate notice.
            card->SetIsNewCard(true);
            if (card->dulicateNotify) card->dulicateNotify->SetActive(false);
            if (Tolm::DialogManager::Instance()) Tolm::DialogManager::HideAllDialog();
            // The flag is shared because the card may call back after this coroutine has ended,
            // when a plain local would be gone.
            auto ended = std::make_shared<bool>(false);
            card->OnFlipCard([ended] { *ended = true; });
            revealed = true;
            while (!*ended && generation == generation_) co_yield platform::NextFrame{};
            // A newer request owns the members by now, so this one leaves without finishing
            // anything.
            if (generation != generation_) co_return;
        } else if (made) {
            platform::Destroy(made);
        }
    }
    if (!revealed) platform::Log::Warning("CardManager: no granted card to reveal for id " + idCard);
    // The reveal has ended (or there was none to play): home, then the packs or the done action.
    ICardShell& shell = CardScreenServices::Shell();
    shell.ShowHome(true);
    shell.ActiveModelMain(true);
    if (!IsHasDataSetup()) {
        FinishRequest(false);
        co_return;
    }
    shell.ActiveObjBlockAll(true);
    // Real time, so a slowed or paused game clock does not stretch the wait.
    co_yield platform::WaitForSecondsRealtime{kVipPacksDelay};
    if (generation != generation_) co_return;
    shell.ActiveObjBlockAll(false);
    SpawnPacksCardInData();
}

void CardManager::OnCardFiled(uint64_t generation) {
    // A card from an abandoned pack can still arrive late, and must not count towards the pack
    // that replaced it.
    if (generation != generation_) return;
    ++CountCardFill;
    // The first three cards only raise the count. The fourth ends the pack after a short delay in
    // real time.
    if (CountCardFill < 4) return;
    if (IngameCardBoxDialog* box = CardBox()) box->ActiveFillAllCard(false);
    InvokeRealtime("EndOfPack", kEndOfPackDelay, [this, generation] { EndOfPack(generation); });
}

void CardManager::EndOfPack(uint64_t generation) {
    if (generation != generation_) return;
    // Both counters go back to zero before the next round, which finishes the request if no packs
    // are left.
    CountCardFill = 0;
    CountCardPackOpen = 0;
    ActiveCanvas(false);
    CardScreenServices::Shell().ShowCurrencyBars(false);
    SpawnPacksCardInData();
}

// ---- the pack on screen ----

void CardManager::AddCardToParrent(platform::Transform& card) {
    // The true keeps the card's world placement, so it does not jump when it changes parent.
    if (parrentCardPack) card.SetParent(parrentCardPack.Get(), true);
}

void CardManager::DestroydCardForParrent() {
    if (parrentCardPack) Extensions::DestroyAllChildren(*parrentCardPack);
}

void CardManager::TriggerNextCardAppearByDistance() {
    const platform::Camera* camera = cards_internal::MainCamera();
    PromoCard* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const platform::Ref<PromoCard>& card : listCardPromoOpenByPack) {
        if (!card || !card->gameObject().ActiveInHierarchy() || card->isOpenCard) continue;
        // Without a camera the negated zOder stands in for the distance, so the highest wins: 3
        // becomes -3, which is less than -1. On a tie the earlier card in the list stays.
        const float d = camera ? platform::Vector3::Distance(card->transform().Position(), camera->transform().Position())
                               : static_cast<float>(-card->zOder);
        if (d < best) {
            best = d;
            nearest = card.Get();
        }
    }
    if (nearest) nearest->PlayAppearEffect();
}

void CardManager::SortPositionCardPromo() {
    const int n = static_cast<int>(listCardPromoOpenByPack.size());
    for (int i = 0; i < n; ++i) {
        PromoCard* card = listCardPromoOpenByPack[static_cast<std::size_t>(i)].Get();
        if (!card) continue;
        card->transform().SetSiblingIndex(static_cast<std::size_t>(i));
        // Centres the fan on zero: four cards get -1.5, -0.5, 0.5 and 1.5 times the spacing. The
        // second value passed on is -10 times x, so the two sides get opposite signs. A destroyed
        // card keeps its slot and leaves a gap.
        const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * kFanSpacing;
        card->ResetPos(x, x * -10.0f, 0);
    }
}

void CardManager::OpenSpecialCard(bool isOpening, int32_t id) {
    // Destroyed cards are removed first because the loop below uses each entry unchecked.
    std::erase_if(listCardPromoOpenByPack, [](const platform::Ref<PromoCard>& card) { return !card; });
    for (const platform::Ref<PromoCard>& card : listCardPromoOpenByPack) {
        // While opening, only the card with this id stays active; on closing, the whole list comes
        // back.
        card->gameObject().SetActive(!isOpening || card->idSelect() == id);
    }
    ActiveBgBlur(isOpening);
    if (FillCardCtrl* room = FillCardCtrl::Find()) room->ActiveRoom(!isOpening);
}

void CardManager::AnimatePremiumCard(platform::Transform& cardTransform, Action onCompletedRot) {
    using platform::RotateMode;
    platform::Transform* t = &cardTransform;
    platform::Sequence s = platform::Tweens::NewSequence();
    // The angles are 5, 8 and 4 whole turns, so each step ends facing as it began and the next
    // starts without a jump. Together they last 4 seconds.
    s.Append(platform::Tweens::LocalRotate(*t, {0, 1800, 0}, 1.7f, RotateMode::FastBeyond360).SetEase(platform::Ease::Linear));
    s.Append(platform::Tweens::LocalRotate(*t, {0, 2880, 0}, 1.8f, RotateMode::FastBeyond360).SetEase(platform::Ease::Linear));
    s.Append(platform::Tweens::LocalRotate(*t, {0, 1440, 0}, 0.5f, RotateMode::FastBeyond360).SetEase(platform::Ease::Linear));
    s.SetTarget(t);
    // The card may be destroyed during the spin, so it is held by a reference that is checked. The
    // done action runs either way.
    s.OnComplete([target = platform::Ref<platform::Transform>(t), done = std::move(onCompletedRot)] {
        if (target) target->SetLocalRotation(platform::Quaternion::identity);
        if (done) done();
    });
}

void CardManager::AnimateRegularCard(platform::Transform& cardTransform, Action onCompleted) {
    // A half turn that is left as it ends, at 180 degrees, while the premium spin goes back to no
    // rotation.
    platform::Tweens::LocalRotate(cardTransform, {0, 180, 0}, 0.35f)
        .SetEase(platform::Ease::OutExpo)
        .OnComplete(std::move(onCompleted));
}

void CardManager::PuchOtherCardWhenOpenPremiumCard(int32_t id, platform::Transform& cardTransform, Action onComplete) {
    for (const platform::Ref<PromoCard>& card : listCardPromoOpenByPack) {
        if (!card || card->Id == id) continue;
        platform::Vector3 direction = card->transform().LocalPosition() - cardTransform.LocalPosition();
        // The push is 3 units long whatever the distance. A card at the very same spot has no
        // direction to normalise and gets no push.
        if (direction.magnitude() > 0) direction = direction.normalized() * 3.0f;
        platform::Tweens::PunchPosition(card->transform(), direction, 0.75f, 0, 1.0f)
            .SetEase(platform::Ease::OutCirc)
            .OnComplete(onComplete);
    }
}

void CardManager::ActiveBgBlur(bool value) { SetActive(blurBg, value); }
void CardManager::ActiveCanvas(bool value) { SetActive(canvas, value); }

// The arguments are taken by value because the routine outlives the call, and the card is checked
// again after the load, since it may be gone by then.
platform::Routine CardManager::LoadIcon(platform::Ref<PromoCard> promoCard, std::shared_ptr<CardDataSO> cardData) {
    co_yield platform::WaitForSeconds{0.25f};
    CardDataManager* cards = DataManager::Find() ? DataManager::Find()->cardData : nullptr;
    if (!cards || !cardData) co_return;
    auto load = cards->GetIconCard(cardData->ID, cardData->GetRarityFinal(), cardData->GetStarFinal());
    while (!load->operation.IsDone()) co_yield platform::NextFrame{};
    if (!promoCard) co_return;
    // Set even when the load gave nothing, while the mesh changes only for a real picture.
    promoCard->cardIcon = load->result;
    if (load->result && promoCard->cardMeshRenderer) {
        promoCard->cardMeshRenderer->SetPortrait(load->result);
        promoCard->SetTexture(CardQuads::MainCardId(), load->result->SharedTexture());
    }
}

void CardManager::RemapReferences(const platform::CloneMap& map) {
    map.Remap(blurBg);
    map.Remap(blackBgMesh);
    map.Remap(canvas);
    map.Remap(tearHint);
}
