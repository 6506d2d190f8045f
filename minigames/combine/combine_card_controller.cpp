/*
 * Runs the combine game from deal to win. StartGame schedules Init, which draws the level's cards
 * and starts InitLevel; that has SpawnSplitCard turn one card after another into loose pieces. In
 * play, MiniGameHandle passes drops to combineHolder and OnComplete checks the holder after a
 * short wait. Cards reported through CountCompletedCard end the game once they reach cardNumber.
 * Rule draws use streams.rules and the scatter of pieces streams.cosmetics, so a change to the
 * scatter does not alter the deal.
 */
#include "minigames/combine/combine_card_controller.h"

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

int32_t CombineCardController::CurrentLevel() const { return DataMiniGameManager::Instance()->CombineCardLevel(); }

void CombineCardController::StartGame(Callback onStart) {
    // Reseeding comes before the delayed Init, whose draws depend on it; clearing currentCard_
    // keeps a piece held in an earlier level from being dragged on.
    streams.Reseed(platform::Engine::Current().Random());
    currentCard_ = nullptr;
    RunStartSequence(MiniGameModes::Combine, std::move(onStart));
    InitThenPlayAfter(kInitDelay);
    StartRoutine(IE_DelayAction(kDropSoundDelay, [this] { PlayEffect(sfxCardDrop); }));
}

void CombineCardController::Init(Callback onInit) {
    // The base runs onInit here, before the deal, so the callback cannot rely on this level's
    // cards.
    BaseMiniGame::Init(std::move(onInit));
    listData.clear();
    currentCardNumber_ = 0;
    listObjCard.clear();
    const SO_LvDiff_CombineCard& level = DataMiniGameManager::Instance()->LvData_CombineCard.GetDataLevel(CurrentLevel());
    // Integer Range leaves out its upper bound, as the index draw below relies on: minCard 3 and
    // maxCard 5 give 3 or 4 cards. Reordering the draws on this stream changes the level a seed
    // gives.
    cardNumber = streams.rules.Range(level.minCard, level.maxCard);
    classNumber = streams.rules.Range(level.minClass, level.maxClass);
    ListAllCardWithClass = GetAllListWithClass();
    std::optional<CardList> cards = MiniGameDeal::Deal(MiniGameDeal::LiveCatalogue(), classNumber, cardNumber, streams.rules);
    // Without a deal the game is closed and neither the spawning nor the tutorial is scheduled;
    // InitThenPlayAfter then does not enter play.
    if (!cards) {
        MiniGameNoDeal::Close(*this);
        return;
    }
    listCardOwner = std::move(*cards);
    // Needs at least cardNumber entries in listCardOwner, since each turn draws one and erases it
    // so that it is not dealt twice. Only the catalogue entry and the class outline are set; the
    // icon follows in SpawnSplitCard.
    for (int32_t i = 0; i < cardNumber; ++i) {
        const size_t at = static_cast<size_t>(streams.rules.Range(0, static_cast<int>(listCardOwner.size())));
        CardData data;
        data.CardDataSO = listCardOwner[at];
        data.textureOutlineForward = GetColorClass(data.CardDataSO->Class);
        listData.push_back(std::move(data));
        listCardOwner.erase(listCardOwner.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The period for returning lost pieces counts from the deal.
    timeCheck = platform::Time::TimeSinceStart();
    StartRoutine(InitLevel());
    StartRoutine(IE_DelayAction(1.0f, [this] { ShowTutorial(); }));
}

platform::Routine CombineCardController::InitLevel() {
    for (int32_t i = 0; i < cardNumber && !listData.empty(); ++i) {
        const size_t at = static_cast<size_t>(streams.rules.Range(0, static_cast<int>(listData.size())));
        CardData entry = listData[at];
        listData.erase(listData.begin() + static_cast<std::ptrdiff_t>(at));
        platform::Routine deal = SpawnSplitCard(std::move(entry));
        // Yielding the inner routine waits for it, so the next card starts only when this one's
        // pieces are out.
        co_yield std::move(deal);
    }
}

// The card is taken by value because the routine is suspended over several frames, while InitLevel
// and Init change listData.
platform::Routine CombineCardController::SpawnSplitCard(CardData data) {
    CardIconRequest icon(*data.CardDataSO);
    while (!icon.Done()) co_yield platform::NextFrame{};
    const auto picture = icon.Texture();
    for (int32_t i = 0; i < splitCard; ++i) {
        CardData piece;
        piece.CoppyData(data);
        // Set after CoppyData, which would overwrite the quadrant with the dealt card's id; the
        // outlines are set below because CoppyData leaves them out.
        piece.idCard = i;
        piece.textureForward = piece.textureBackward = picture;
        piece.textureOutlineForward = piece.textureOutlineBackward = data.textureOutlineForward;
        CardCombine* card = nullptr;
        // Pieces handed back through DespawnCard are reused before a new one is made; references
        // that have become null are dropped on the way.
        while (!listCard.empty() && card == nullptr) {
            card = listCard.back().Get();
            listCard.pop_back();
        }
        if (card == nullptr) card = dynamic_cast<CardCombine*>(SpawnCard(CardHolder.Get()));
        // With no template, or one that is not a CardCombine, this card's deal stops and InitLevel
        // goes on to the next.
        if (card == nullptr) co_return;
        listObjCard.emplace_back(&card->gameObject());
        card->gameObject().SetName(data.CardDataSO->NameCard);
        card->Show();
        const platform::Vector3 spawn = pointSpawnCard ? pointSpawnCard->LocalPosition() : platform::Vector3::zero;
        const platform::Vector3 at = spawn + streams.cosmetics.InsideUnitSphere() * randomRadius;
        card->transform().SetLocalPosition(at);
        card->transform().SetLocalScale(platform::Vector3::one);
        // The angle runs from 90 to 270 radians, about 14 to 43 full turns, so the pieces'
        // headings spread over the whole circle.
        const float radians = 180.0f * streams.cosmetics.Range(0.5f, 1.5f);
        card->transform().SetLocalRotation(
            platform::Quaternion::AngleAxis(radians * platform::Mathf::Rad2Deg, platform::Vector3::up));
        // The callback given to InitCard moves the piece to kCardLayer; until then a ray masked to
        // that layer misses it.
        card->SetLayer(MiniGameWorldParts::kDefaultLayer);
        // The callback may run after the piece or the game is gone, so it holds Refs and tests
        // both before use.
        platform::Ref<CardCombine> dealt(card);
        const int32_t cardClass = data.CardDataSO->Class;
        platform::Ref<CombineCardController> self(this);
        card->InitCard(piece, at, [dealt, self, cardClass] {
            if (!dealt || !self) return;
            dealt->SetColorBoder(self->GetColorClass(cardClass));
            dealt->meshOutLine->SetColor(MiniGameWorldParts::ClassColor(cardClass));
            dealt->SetLayer(MiniGameWorldParts::kCardLayer);
        });
        // Piece 1 gets (0.5, 0), piece 2 (0, 0.5) and piece 3 (0.5, 0.5), matching the quadrant in
        // idCard.
        card->SetTextureOffset(static_cast<float>(i % 2) * 0.5f, static_cast<float>(i / 2) * 0.5f);
        if (card->rigidbody) card->rigidbody->AddForce(platform::Vector3::down * 500.0f, platform::ForceMode::Impulse);
        co_yield platform::NextFrame{};
    }
    spritesSave.push_back(icon.Sprite());
}

void CombineCardController::MiniGameHandle() {
    if (eGameState != EGameState::GamePlay) return;
    CombineHolder* holder = combineHolder.Get();
    MiniGameDrag::DragHooks<CardCombine> hooks;
    // Lifting a piece out of a slot frees that slot; a loose piece has OnSlot -1 and leaves the
    // holder untouched.
    hooks.picked = [holder](CardCombine& piece) {
        if (piece.OnSlot != -1 && holder) holder->RefreshSlot(piece.OnSlot);
    };
    hooks.droppedOnHolder = [this, holder](CardCombine& piece) {
        holder->HandleSlotCombine(&piece);
        holder->DeactiveOutLine();
        // The 250 ms wait is longer than a piece's default join slide of 0.2 s.
        OnComplete(250);
        piece.SetLayer(MiniGameWorldParts::kCardLayer);
    };
    hooks.droppedOnGround = [](CardCombine& piece) { piece.SetLayer(MiniGameWorldParts::kCardLayer); };
    MiniGameDrag::DragCard(*this, ray_, currentCard_, holder, hooks);
    CheckCardOutOfView();
}

// Completion is not marked pending here, because this runs after each drop on the holder and a
// drop need not finish the level; skipping stays possible.
void CombineCardController::OnComplete(int32_t millisecDelay) {
    StartRoutine(CheckLater(static_cast<float>(millisecDelay) / 1000.0f));
}

platform::Routine CombineCardController::CheckLater(float delay) {
    co_yield platform::WaitForSeconds{delay};
    // The holder is tested after the wait, as it may be gone by then. If no card is complete the
    // routine just ends, and the next drop starts another check.
    if (combineHolder && combineHolder->CheckCompleteCard()) {
        PlayEffect(sfxCardComplete);
        combineHolder->OnComplete();
    }
}

void CombineCardController::CountCompletedCard() {
    ++currentCardNumber_;
    // Ending without a callback is what logs the level as "win" rather than "skip". With
    // cardNumber 3 the third call ends it, and FinishLevel refuses further ends.
    if (currentCardNumber_ >= cardNumber) EndGame();
}

// Only queues the piece for reuse, neither hiding nor destroying it; SpawnSplitCard calls Show()
// on what it takes back.
void CombineCardController::DespawnCard(CardCombine* card) {
    if (card != nullptr) listCard.emplace_back(card);
}

void CombineCardController::CheckCardOutOfView() {
    MiniGameDrag::ReturnLostCards(listObjCard, pointSpawnCard.Get(), timeCheck, kOutOfViewPeriod);
}

bool CombineCardController::IsTargetVisible(platform::Vector3 worldPos) { return MiniGameDrag::IsTargetVisible(worldPos); }

void CombineCardController::EndGame(Callback onEndGame) {
    // False means the level has already ended, so a skip racing the last card does not open a
    // second dialog.
    if (!FinishLevel(MiniGameModes::Combine, std::move(onEndGame))) return;
    ShowRewardDialog();
}

void CombineCardController::ShowRewardDialog() { ShowWinDialog(); }

void CombineCardController::SkipLevel(Callback onSkip) {
    // The base stops only this component's routines; those of the holder are its own and would
    // otherwise run on after the skip.
    if (combineHolder) combineHolder->StopAllRoutines();
    BaseMiniGame::SkipLevel(std::move(onSkip));
}

// ---- tutorial hand ----

void CombineCardController::ShowTutorial() {
    // Levels below 2 show the hand unasked; OnShowTut has no level test and can show it at any
    // level.
    if (CurrentLevel() < 2) OnShowTut();
}

void CombineCardController::OnShowTut() {
    if (combineHolder) MiniGameTutorial::ShowHand(*this, &combineHolder->transform());
}

void CombineCardController::HideTutorial() {
    MiniGameTutorial::HideHand(*this, &DataMiniGameManager::TutCombine, &DataMiniGameManager::SetTutCombine);
}

// Cuts the source into blocks of width by height, row by row, so row r and column c land at index
// r * collums + c: with 2 columns, row 1, column 0 is index 2. The source must cover collums *
// width by rows * height pixels. ListTexture is refilled on each call, and the returned list
// shares its blocks.
std::vector<std::shared_ptr<const platform::Texture>> CombineCardController::SplitTexture(const platform::Texture& source) {
    ListTexture.clear();
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < collums; ++c) {
            auto block = std::make_shared<platform::Texture>(width, height);
            block->SetPixels(0, 0, width, height, source.GetPixels(c * width, r * height, width, height));
            ListTexture.push_back(block);
        }
    }
    return ListTexture;
}

void CombineCardController::OnDestroy() { spritesSave.clear(); }

// A clone's references still point at the template's objects until they are remapped, so a new Ref
// member that points into the template must be added here too.
void CombineCardController::RemapReferences(const platform::CloneMap& map) {
    BaseMiniGame::RemapReferences(map);
    map.Remap(combineHolder);
    map.Remap(pointSpawnCard);
    map.Remap(currentCard_);
    for (auto& card : listCard) map.Remap(card);
    for (auto& object : listObjCard) map.Remap(object);
}
