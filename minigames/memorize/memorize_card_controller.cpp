/*
 * Runs a level as a chain of routines: the draw of the cards, one icon load after the other, the
 * staggered deal, then taps whose result is decided after a delay. The random draws share the
 * rules stream, so their order is part of what a seed produces. While a try is open currentCard_
 * holds its first card; _listMem serves the tutorial hand and the partner search, and listCard
 * hands found cards to a later deal before new ones are spawned.
 */
#include "minigames/memorize/memorize_card_controller.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "minigames/card_icon_request.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/internal/tutorial_hand.h"
#include "minigames/internal/world_parts.h"
#include "minigames/mini_game_deal.h"
#include "minigames/mini_game_mode.h"
#include "minigames/mini_game_no_deal.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/layer_mask.h"

void MemorizeCardController::StartGame(Callback onStart) {
    streams.Reseed(platform::Engine::Current().Random());
    // A first card left from an unfinished try must not become the partner of the first tap in the
    // new level.
    currentCard_ = nullptr;
    RunStartSequence(MiniGameModes::Memorize, std::move(onStart));
    InitThenPlayAfter(kInitDelay);
}

void MemorizeCardController::Init(Callback onInit) {
    BaseMiniGame::Init(std::move(onInit));
    listData.clear();
    currentLevel = DataMiniGameManager::Instance()->MemCardLevel();
    const SO_LvDiff_MemCard& level = DataMiniGameManager::Instance()->LvData_MemCard.GetDataLevel(currentLevel);
    // Range leaves out its upper end, hence the + 1: minPair 2 and maxPair 4 can give 2, 3 or 4.
    pair = streams.rules.Range(level.minPair, level.maxPair + 1);
    currentPair = 0;
    cardClass = streams.rules.Range(level.minClass, level.maxClass + 1);
    ListAllCardWithClass = GetAllListWithClass();
    // The wait before the tutorial hand follows the card template's own times: 2 s face up plus a
    // 1 s slide give 3 s with the defaults.
    if (auto* card = dynamic_cast<CardMemorize*>(prefCard.Get())) delayPlay = card->delayFlip + card->startMoveDuration;
    std::optional<CardList> cards = MiniGameDeal::Deal(MiniGameDeal::LiveCatalogue(), cardClass, pair, streams.rules);
    if (!cards) {
        MiniGameNoDeal::Close(*this);
        return;
    }
    listCardOwner = std::move(*cards);
    LayOutGrid();
    StartRoutine(LoadIcons());
}

void MemorizeCardController::LayOutGrid() {
    struct Layout {
        int32_t columns;
        platform::Vector3 holder;
    };
    // Each x keeps the grid centred on 175 at a column spacing of 7: two columns span 7, so 171.5
    // + 3.5; three span 14, so 168 + 7; four span 21, so 164.5 + 10.5. Another spacing needs other
    // x values.
    const Layout layout = pair <= 2   ? Layout{2, {171.5f, 0.5f, -60}}
                          : pair == 3 ? Layout{3, {168, 0.5f, -60}}
                          : pair == 4 ? Layout{4, {164.5f, 0.5f, -60}}
                                      : Layout{4, {164.5f, 0.5f, -70}};
    maxCollum = layout.columns;
    if (CardHolder) CardHolder->SetLocalPosition(layout.holder);
    row = pair / maxCollum;
}

platform::Routine MemorizeCardController::LoadIcons() {
    for (int32_t i = 0; i < pair && !listCardOwner.empty(); ++i) {
        const size_t at = static_cast<size_t>(streams.rules.Range(0, static_cast<int>(listCardOwner.size())));
        const CardPtr card = listCardOwner[at];
        CardIconRequest icon(*card);
        while (!icon.Done()) co_yield platform::NextFrame{};
        spritesSave.push_back(icon.Sprite());
        for (int copy = 0; copy < 2; ++copy) {
            CardData data;
            // The running size gives each record its own idCard, so even the two copies of one
            // card differ: the first card gets 0 and 1, the second 2 and 3.
            data.idCard = static_cast<int32_t>(listData.size());
            data.CardDataSO = card;
            data.textureForward = icon.Texture();
            data.textureOutlineForward = GetColorClass(card->Class);
            listData.push_back(std::move(data));
        }
        listCardOwner.erase(listCardOwner.begin() + static_cast<std::ptrdiff_t>(at));
    }
    StartRoutine(InitLevel());
}

platform::Routine MemorizeCardController::InitLevel() {
    // Ignored positions are added to the count so that the cards still find enough places: 3 pairs
    // with position 2 ignored run over i = 0 to 6 and deal 6 cards.
    const int32_t n = 2 * pair + static_cast<int32_t>(listIgnore.size());
    _listMem.clear();
    for (int32_t i = 0; i < n; ++i) {
        if (std::find(listIgnore.begin(), listIgnore.end(), i) != listIgnore.end()) continue;
        if (listData.empty()) break;
        const size_t at = static_cast<size_t>(streams.rules.Range(0, static_cast<int>(listData.size())));
        const CardData data = listData[at];
        listData.erase(listData.begin() + static_cast<std::ptrdiff_t>(at));
        CardMemorize* card = nullptr;
        while (!listCard.empty() && card == nullptr) {
            card = listCard.back().Get();
            listCard.pop_back();
        }
        if (card == nullptr) card = dynamic_cast<CardMemorize*>(SpawnCard(CardHolder.Get()));
        if (card == nullptr) co_return;
        // The column is the remainder and the row the quotient: i = 5 with 4 columns is column 1,
        // row 1, so x = 7 and z = 10 with the default spacing.
        const platform::Vector3 grid{spacing.x * static_cast<float>(i % maxCollum), 0,
                                     spacing.y * static_cast<float>(i / maxCollum)};
        card->gameObject().SetName(data.CardDataSO->NameCard);
        card->Show();
        // The start position has to be set before InitCard, whose slide runs from wherever the
        // card stands. Scale and rotation are reset as well, because a card from the pool may have
        // shrunk to scale 0 after its last pair.
        card->transform().SetLocalPosition(grid + platform::Vector3{0, 0, 100});
        card->transform().SetLocalScale(platform::Vector3::one);
        card->transform().SetLocalRotation(platform::Quaternion::identity);
        card->SetLayer(MiniGameWorldParts::kDefaultLayer);
        card->memController = this;
        platform::Ref<CardMemorize> dealt(card);
        card->InitCard(data, grid, [dealt] {
            if (dealt) dealt->SetLayer(MiniGameWorldParts::kCardLayer);
        });
        card->meshOutLine->SetColor(MiniGameWorldParts::ClassColor(data.CardDataSO->Class));
        _listMem.push_back(dealt);
        co_yield platform::WaitForSeconds{kDealStep};
    }
    co_yield platform::WaitForSeconds{delayPlay + static_cast<float>(n) * kDealStep};
    // This comes before SetTutPos, which does nothing while there is no hand.
    ShowTutorial();
    if (!_listMem.empty() && _listMem[0]) SetTutPos(_listMem[0]->transform().Position());
}

void MemorizeCardController::MiniGameHandle() {
    if (eGameState != EGameState::GamePlay || !platform::Input::GetMouseButtonDown(0)) return;
    const platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) return;
    const platform::Vector2 pointer = platform::Input::MousePosition();
    const platform::RaycastHit hit = Hit(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}),
                                         platform::LayerMask::GetMask({MiniGameWorldParts::kCardLayer}));
    CardMemorize* tapped = hit.collider != nullptr ? hit.collider->GetComponent<CardMemorize>() : nullptr;
    if (tapped == nullptr) return;
    // Leaving the "Card" layer at once keeps the ray from hitting this card again, so a second tap
    // on it can't make it its own partner.
    tapped->SetLayer(MiniGameWorldParts::kDefaultLayer);
    if (CardMemorize* first = currentCard_.Get()) {
        tapped->FlipCard(0.0f);
        StartRoutine(DecideLater(first, tapped, tapped->flipDuration));
        // Cleared without waiting for the decision, so the next tap opens a new try; each pending
        // DecideLater keeps its own two cards.
        currentCard_ = nullptr;
    } else {
        currentCard_ = tapped;
        tapped->FlipCard(0.0f);
        if (CardMemorize* partner = GetCardPair(tapped)) SetTutPos(partner->transform().Position());
    }
}

platform::Routine MemorizeCardController::DecideLater(platform::Ref<CardMemorize> first,
                                                      platform::Ref<CardMemorize> second, float delay) {
    co_yield platform::WaitForSeconds{delay};
    // Either card may have been destroyed during the wait; the try then ends without a result.
    if (first && second) PairCard(first.Get(), second.Get());
}

CardMemorize* MemorizeCardController::GetCardPair(const CardMemorize* card) const {
    if (card == nullptr) return nullptr;
    for (const auto& other : _listMem)
        if (other && other.Get() != card && other->GetCardData().IsPair(card->GetCardData())) return other.Get();
    return nullptr;
}

void MemorizeCardController::PairCard(BaseCard* card1, BaseCard* card2) {
    auto* a = dynamic_cast<CardMemorize*>(card1);
    auto* b = dynamic_cast<CardMemorize*>(card2);
    if (a == nullptr || b == nullptr) return;
    if (!a->GetCardData().IsPair(b->GetCardData())) {
        if (!_listMem.empty() && _listMem[0]) SetTutPos(_listMem[0]->transform().Position());
        PlayEffect(sfxPairFail);
        a->OnActionFail();
        b->OnActionFail();
        return;
    }
    // Halfway between the cards and 4 units up, in local space because OnDone flies there locally:
    // (0, 0, 0) and (14, 0, 10) meet at (7, 4, 5). The effect's position below is taken in world
    // space instead.
    const platform::Vector3 meet =
        (a->transform().LocalPosition() + b->transform().LocalPosition()) * 0.5f + platform::Vector3::up * 4.0f;
    const platform::Vector3 middle = (a->transform().Position() + b->transform().Position()) * 0.5f;
    platform::Ref<MemorizeCardController> self(this);
    a->OnDone(meet, true, [self, middle] {
        if (self) self->PlayScreenVFX(middle);
    });
    // The partner is only flown and hidden; the card kept active runs the one callback, so the
    // screen effect plays once per pair.
    b->OnDone(meet, false, nullptr);
    listCard.emplace_back(a);
    listCard.emplace_back(b);
    ++currentPair;
    HideTutorial();
    if (currentPair == pair) OnComplete(kCompleteMilliseconds);
}

void MemorizeCardController::OnComplete(int32_t millisecDelay) {
    MarkCompletionPending();
    StartRoutine(IE_DelayAction(static_cast<float>(millisecDelay) / 1000.0f, [this] { EndGame(); }));
}

void MemorizeCardController::EndGame(Callback onEndGame) {
    // When FinishLevel returns false, both the firework and the dialog are left out. Without a
    // VfxWin the sound is skipped too, but the dialog is still requested.
    if (!FinishLevel(MiniGameModes::Memorize, std::move(onEndGame))) return;
    if (VfxWin) {
        AudioManager::Instance()->PlayOneShot("minigame_win_firework", 1.0f, 1.0f);
        VfxWin->Play();
    }
    ShowRewardDialog();
}

void MemorizeCardController::ShowRewardDialog() { ShowWinDialog(); }

// ---- tutorial hand ----

void MemorizeCardController::ShowTutorial() {
    if (DataMiniGameManager::Instance()->TutMem() < 2) OnShowTut();
}

void MemorizeCardController::OnShowTut() { MiniGameTutorial::ShowHand(*this, CardHolder.Get()); }

void MemorizeCardController::HideTutorial() {
    MiniGameTutorial::HideHand(*this, &DataMiniGameManager::TutMem, &DataMiniGameManager::SetTutMem);
}

void MemorizeCardController::SetTutPos(platform::Vector3 pos) {
    if (Tutorial* hand = BaseTutorial()) hand->transform().SetPosition(pos + platform::Vector3::up);
}

void MemorizeCardController::OnDestroy() { spritesSave.clear(); }

void MemorizeCardController::RemapReferences(const platform::CloneMap& map) {
    BaseMiniGame::RemapReferences(map);
    map.Remap(currentCard_);
    for (auto& card : listCard) map.Remap(card);
    for (auto& card : _listMem) map.Remap(card);
}
