/*
 * Runs a match level from the deal to the win dialog. StartGame reseeds the streams and schedules
 * Init, which draws the cards; LoadIcons turns them into records and starts the drop, and
 * MiniGameHandle passes the player's drags on to the tray. The tray reports the last set through
 * the callback given to HandleSlotFill, which leads through OnComplete to EndGame. The deal draws
 * from the rules stream and the scatter of the cards from the cosmetic one, so a change to the
 * scatter leaves the deal alone.
 */
#include "minigames/match/match_card_controller.h"

#include "framework/utils/utilities.h"
#include "minigames/card_icon_request.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/internal/drag_support.h"
#include "minigames/internal/tutorial_hand.h"
#include "minigames/internal/world_parts.h"
#include "minigames/mini_game_deal.h"
#include "minigames/mini_game_mode.h"
#include "minigames/mini_game_no_deal.h"
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"

int32_t MatchCardController::CurrentLevel() const { return DataMiniGameManager::Instance()->MatchCardLevel(); }

void MatchCardController::StartGame(Callback onStart) {
    // Must come before the delayed Init, whose draws use these streams. Clearing the held card
    // keeps a drag from an earlier level out of this one.
    streams.Reseed(platform::Engine::Current().Random());
    currentCard_ = nullptr;
    RunStartSequence(MiniGameModes::Match, std::move(onStart));
    StartRoutine(IE_DelayAction(kDropSoundDelay, [this] { PlayEffect(sfxCardDrop); }));
    InitThenPlayAfter(kInitDelay);
}

void MatchCardController::Init(Callback onInit) {
    BaseMiniGame::Init(std::move(onInit));
    ListAllCardWithClass = GetAllListWithClass();
    // Emptied here because the routines that fill them only append; records left from an earlier
    // level would be dealt again.
    listData.clear();
    listObjCard.clear();
    const SO_LvDiff_CombineCard& level = DataMiniGameManager::Instance()->LvData_CombineCard.GetDataLevel(CurrentLevel());
    // The upper bound is exclusive: minCard 2 and maxCard 5 draw 2 to 4, so 5 to 7 different cards
    // and, with three copies each, 15 to 21 on the ground.
    _cardNumber = streams.rules.Range(level.minCard, level.maxCard) + 3;
    _coppyPerCard = 3;
    _classNumber = streams.rules.Range(level.minClass, level.maxClass);
    std::optional<CardList> cards = MiniGameDeal::Deal(MiniGameDeal::LiveCatalogue(), _classNumber, _cardNumber, streams.rules);
    // Without a deal the level stops here: no icons are loaded, no cards dropped and no tray slots
    // made.
    if (!cards) {
        MiniGameNoDeal::Close(*this);
        return;
    }
    listCardOwner = std::move(*cards);
    StartRoutine(LoadIcons());
}

platform::Routine MatchCardController::LoadIcons() {
    for (int32_t i = 0; i < _cardNumber && !listCardOwner.empty(); ++i) {
        // Picks among the cards still left and erases the pick at the end of the pass, so no entry
        // is used twice. The index is held across the wait for the icon, so nothing else may
        // change listCardOwner meanwhile.
        const size_t at = static_cast<size_t>(streams.rules.Range(0, static_cast<int>(listCardOwner.size())));
        const CardPtr card = listCardOwner[at];
        CardData data;
        data.CardDataSO = card;
        data.idCard = Tolm::Utils::Utilities::ConvertID(card->ID);
        // Icons are awaited one after another, and the drop starts only after the last, so each
        // record has its texture before a card shows it.
        CardIconRequest icon(*card);
        while (!icon.Done()) co_yield platform::NextFrame{};
        data.textureForward = data.textureBackward = icon.Texture();
        spritesSave.push_back(icon.Sprite());
        listData.push_back(std::move(data));
        listCardOwner.erase(listCardOwner.begin() + static_cast<std::ptrdiff_t>(at));
    }
    StartRoutine(SpawnCard());
    StartRoutine(IE_DelayAction(kTutorialDelay, [this] { ShowTutorial(); }));
    if (_matchHolder) _matchHolder->InitHolder(_coppyPerCard, _cardNumber, this);
}

platform::Routine MatchCardController::SpawnCard() {
    _cards.clear();
    const int32_t total = _cardNumber * _coppyPerCard;
    for (int32_t i = 0; i < total && !listData.empty(); ++i) {
        // Walks the records round by round: with 5 records, cards 2, 7 and 12 all show record 2,
        // which gives every record its three copies.
        const CardData& record = listData[static_cast<size_t>(i) % listData.size()];
        auto* card = dynamic_cast<CardMatch*>(BaseMiniGame::SpawnCard(_pointSpawnCard.Get()));
        if (card == nullptr) co_return;
        _cards.emplace_back(card);
        listObjCard.emplace_back(&card->gameObject());
        const platform::Vector3 spawn = _pointSpawnCard ? _pointSpawnCard->LocalPosition() : platform::Vector3::zero;
        card->transform().SetLocalPosition(spawn + streams.cosmetics.InsideUnitSphere() * _randomRadius);
        const float radians = streams.cosmetics.Range(0.5f, 1.5f) * 180.0f;
        card->transform().SetLocalRotation(
            platform::Quaternion::AngleAxis(radians * platform::Mathf::Rad2Deg, platform::Vector3::up));
        card->gameObject().SetName(record.CardDataSO->NameCard);
        card->Show();
        // The callback holds checked references, as the card or the game may be gone by the time
        // it runs.
        platform::Ref<CardMatch> dealt(card);
        platform::Ref<MatchCardController> self(this);
        const int32_t cardClass = record.CardDataSO->Class;
        card->InitCard(record, platform::Vector3::zero, [dealt, self, cardClass] {
            if (!dealt || !self) return;
            dealt->SetColorBoder(self->GetColorClass(cardClass));
            dealt->meshOutLine->SetColor(MiniGameWorldParts::ClassColor(cardClass));
            dealt->SetLayer(MiniGameWorldParts::kCardLayer);
        });
        if (card->rigidbody) card->rigidbody->AddForce(platform::Vector3::down * 500.0f, platform::ForceMode::Impulse);
        co_yield platform::NextFrame{};
    }
}

void MatchCardController::MiniGameHandle() {
    if (eGameState != EGameState::GamePlay) return;
    MatchHolder* holder = _matchHolder.Get();
    MiniGameDrag::DragHooks<CardMatch> hooks;
    // A card lifted out of the tray gives up its slot and its entry in the tray's list at once, so
    // it no longer counts towards a set while dragged. A loose card has OnSlot -1, which
    // RefreshSlot ignores.
    hooks.picked = [holder](CardMatch& card) {
        card.ScaleAnim(1.0f);
        if (holder) holder->RefreshSlot(card.OnSlot);
    };
    hooks.droppedOnHolder = [this, holder](CardMatch& card) {
        platform::Ref<MatchCardController> self(this);
        holder->HandleSlotFill(&card, [self] {
            if (self) self->OnComplete(250);
        });
        holder->DeactiveOutLine();
    };
    hooks.droppedOnGround = [holder](CardMatch& card) {
        card.SetLayer(MiniGameWorldParts::kCardLayer);
        if (holder) holder->DeactiveOutLine();
    };
    MiniGameDrag::DragCard(*this, ray_, currentCard_, holder, hooks);
    CheckCardOutOfView();
}

void MatchCardController::OnComplete(int32_t millisecDelay) {
    // Marking the completion before the wait closes the gap in which a second call could schedule
    // another EndGame. The tray passes 250, which becomes 0.25 s.
    if (IsLevelDecided()) return;  // the last set is counted once
    MarkCompletionPending();
    StartRoutine(IE_DelayAction(static_cast<float>(millisecDelay) / 1000.0f, [this] { EndGame(); }));
}

void MatchCardController::CheckCardOutOfView() {
    MiniGameDrag::ReturnLostCards(listObjCard, _pointSpawnCard.Get(), timeCheck, kOutOfViewPeriod);
}

bool MatchCardController::IsTargetVisible(platform::Vector3 worldPos) { return MiniGameDrag::IsTargetVisible(worldPos); }

void MatchCardController::EndGame(Callback onEndGame) {
    // The win dialog opens only if FinishLevel accepts this end of the level.
    if (!FinishLevel(MiniGameModes::Match, std::move(onEndGame))) return;
    ShowRewardDialog();
}

void MatchCardController::ShowRewardDialog() { ShowWinDialog(); }

// ---- tutorial hand ----

void MatchCardController::ShowTutorial() {
    if (CurrentLevel() < 2) OnShowTut();
}

void MatchCardController::OnShowTut() { MiniGameTutorial::ShowHand(*this, CardHolder.Get(), tutorialPosition); }

// The match game counts on the combine game's counter.
void MatchCardController::HideTutorial() {
    MiniGameTutorial::HideHand(*this, &DataMiniGameManager::TutCombine, &DataMiniGameManager::SetTutCombine);
}

// Gives up this game's share in the icon sprites it kept since LoadIcons.
void MatchCardController::OnDestroy() { spritesSave.clear(); }

// Redirects the references of a cloned game to the clone's own objects; one left out would still
// point into the template. A new reference field of this class needs its line here.
void MatchCardController::RemapReferences(const platform::CloneMap& map) {
    BaseMiniGame::RemapReferences(map);
    map.Remap(_pointSpawnCard);
    map.Remap(_matchHolder);
    map.Remap(currentCard_);
    for (auto& card : _cards) map.Remap(card);
    for (auto& object : listObjCard) map.Remap(object);
}
