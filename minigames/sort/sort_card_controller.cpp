/*
 * Runs a level of the sort game: it generates a board, fills the holders one after another in a
 * routine, turns taps into select, put down or transfer, and counts completions until the level is
 * finished. The random streams are reseeded before Init because board generation reads from them.
 * Taps have no effect until the state becomes GamePlay, and a holder's number doubles as its
 * position in the holder list. The tutorial hand relies on the same list to find a top card that
 * pairs with the chosen one.
 */
#include "minigames/sort/sort_card_controller.h"

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/internal/tutorial_hand.h"
#include "minigames/internal/world_parts.h"
#include "minigames/mini_game_deal.h"
#include "minigames/mini_game_mode.h"
#include "minigames/mini_game_no_deal.h"
#include "minigames/sort/sort_difficulty_draws.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/layer_mask.h"

int32_t SortCardController::CurrentLevel() const { return DataMiniGameManager::Instance()->SortCardLevel(); }

void SortCardController::StartGame(Callback onStart) {
    streams.Reseed(platform::Engine::Current().Random());
    currentSortHolder_ = nullptr;
    RunStartSequence(MiniGameModes::Sort, std::move(onStart));
    Init();
    // Returning here also keeps the delayed step below from putting a closed game into GamePlay.
    if (eGameState == EGameState::GameOver) return;  // closed: no deal
    layerTarget = platform::LayerMask::GetMask({MiniGameWorldParts::kCardLayer, MiniGameWorldParts::kHolderLayer});
    StartRoutine(IE_DelayAction(kPlayDelay, [this] { SetStateGame(EGameState::GamePlay); }));
}

void SortCardController::Init(Callback onInit) {
    BaseMiniGame::Init(std::move(onInit));
    currentStackComplete = 0;
    listData.clear();
    ListAllCardWithClass = GetAllListWithClass();
    const SO_LvDiff_SortCard& difficulty = DataMiniGameManager::Instance()->LvData_SortCard.GetDataLevel(CurrentLevel());
    SortDifficultyDraws draws(difficulty, streams.rules);
    board_ = SortBoardGenerator::Generate(MiniGameDeal::LiveCatalogue(), draws, streams.rules);
    if (!board_) {
        MiniGameNoDeal::Close(*this);
        return;
    }
    // Despite its name, cardNumber holds the number of classes; OnComplete compares its count of
    // completions with it.
    cardNumber = classNumber = board_->classNumber;
    holder = board_->holder;
    stack = static_cast<int32_t>(board_->stacks.size());
    stackClasses = board_->stackClasses;
    listCardOwner.clear();
    for (const auto& cards : board_->stacks) listCardOwner.insert(listCardOwner.end(), cards.begin(), cards.end());
    StartRoutine(InitHolder());
}

platform::Routine SortCardController::InitHolder() {
    auto* cardTemplate = dynamic_cast<CardSort*>(prefCard.Get());
    // Columns of an earlier set-up are destroyed before the list is cleared, while the references
    // to them still exist.
    for (auto& old : listSortHolder)
        if (old) platform::Destroy(&old->gameObject());
    listSortHolder.clear();
    std::vector<SortHolder::TexturePtr> borders;
    if (CardDataManager* cards = DataManager::Instance()->cardData) {
        if (cards->boderClassCardMiniGame.empty()) cards->LoadSpriteTables();
        // An entry without a first sprite still adds a null texture, so positions in `borders`
        // stay in step with the table.
        for (const auto& pair : cards->boderClassCardMiniGame)
            borders.push_back(pair.Sprite_1 ? pair.Sprite_1->SharedTexture() : nullptr);
    }
    // The routine pauses between holders, and a further Init could replace the board meanwhile, so
    // it works from its own copy of the stacks.
    const std::vector<SortBoard::Stack> stacks = board_->stacks;
    for (int32_t i = 0; i < holder; ++i) {
        // Holders fill a grid row by row, with holderSpacing.y used along z. With 3 columns,
        // holder 4 stands in column 1 of row 1.
        const platform::Vector3 at{holderSpacing.x * static_cast<float>(i % holderCollums), 0,
                                   holderSpacing.y * static_cast<float>(i / holderCollums)};
        SortHolder* made = SpawnHolder();
        if (made == nullptr) co_return;
        // The raw pointer cannot tell whether the column was destroyed during the wait for its
        // cards; this Ref can, and the routine ends if it was.
        platform::Ref<SortHolder> column(made);
        made->transform().SetLocalPosition(at);
        // Built before the co_yield: GCC 12 mishandles temporaries inside a co_yield expression.
        SortBoard::Stack cards;
        // Holders past the last stack keep an empty list: with 6 holders and 4 stacks, numbers 4
        // and 5 start without cards.
        if (i < stack) cards = stacks[static_cast<size_t>(i)];
        platform::Routine fill = made->InitHolder(i, std::move(cards), cardTemplate, stackClasses, borders, this);
        co_yield std::move(fill);
        if (!column) co_return;
        // Columns are added in number order and only after filling, so list position i is holder
        // i. A tap on one still being filled fails the range check in MiniGameHandle.
        listSortHolder.push_back(column);
        column->transform().SetLocalPosition(at);
        column->Show();
    }
    co_yield platform::WaitForSeconds{kTutorialDelay};
    if (SortHolder* pair = GetPairSortHolder()) {
        // The hand is shown before it is placed, because SetTutPos does nothing while there is no
        // hand.
        ShowTutorial();
        SetTutPos(pair);
    }
}

SortHolder* SortCardController::SpawnHolder() {
    if (!SortHolderPref) return nullptr;
    platform::GameObject* copy = platform::Instantiate(SortHolderPref->gameObject(), CardHolder.Get());
    copy->SetActive(true);
    return copy->GetComponent<SortHolder>();
}

void SortCardController::MiniGameHandle() {
    if (eGameState != EGameState::GamePlay || !platform::Input::GetMouseButtonDown(0)) return;
    const platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) return;
    const platform::Vector2 pointer = platform::Input::MousePosition();
    const int32_t number = GetHolder(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}));
    // This covers both a tap that hit no holder, given as -1, and a holder not yet in the list.
    if (number < 0 || number >= static_cast<int32_t>(listSortHolder.size())) return;
    SortHolder* tapped = listSortHolder[static_cast<size_t>(number)].Get();
    if (tapped == nullptr || tapped->OnTransfer()) return;
    SortHolder* selected = currentSortHolder_.Get();
    if (selected == nullptr) {
        // An empty column cannot be selected, but it passes as the target of a transfer, because
        // this test applies only while nothing is selected.
        if (tapped->HighestCard() == nullptr) return;
        PlayEffect(sfxSelectStack);
        currentSortHolder_ = tapped;
        tapped->SelectStackCard();
        SetTutPos(tapped);
    } else if (selected == tapped) {
        PlayEffect(sfxDownStack);
        tapped->DownCard();
        currentSortHolder_ = nullptr;
    } else {
        // The callback can run after this call has returned, so it holds a Ref and skips the
        // completion if the controller is gone.
        platform::Ref<SortCardController> self(this);
        selected->TransferCard(tapped, [self] {
            if (self) self->OnComplete(250);
        });
        HideTutorial();
        // The selection is dropped at once and does not wait for the callback, so the next tap
        // starts a new choice.
        currentSortHolder_ = nullptr;
    }
}

int32_t SortCardController::GetHolder(const platform::Ray& ray) const {
    const platform::RaycastHit hit = Hit(ray, layerTarget);
    if (hit.collider == nullptr) return -1;
    // The ray may strike a card or the holder itself, so the holder is looked up through the
    // parents of whatever was hit.
    const SortHolder* found = hit.collider->GetComponentInParent<SortHolder>();
    return found != nullptr ? found->Index() : -1;
}

void SortCardController::OnComplete(int32_t millisecDelay) {
    // The base's wait, without marking the level decided: only the last class ends it.
    StartCompletionWait(millisecDelay);
    ++currentStackComplete;
    // With 3 classes the third completion ends the level. The test is for equality, so the count
    // must rise by exactly one per completed class.
    if (currentStackComplete == cardNumber) EndGame();
}

void SortCardController::EndGame(Callback onEndGame) {
    // When FinishLevel returns false, the effects, the sound and the reward dialog are all
    // skipped.
    if (!FinishLevel(MiniGameModes::Sort, std::move(onEndGame))) return;
    if (VfxWin) VfxWin->Play();
    AudioManager::Instance()->PlayOneShot("minigame_win_firework", 1.0f, 1.0f);
    StartRoutine(ShowRewardLater());
}

platform::Routine SortCardController::ShowRewardLater() {
    co_yield platform::WaitForSeconds{kWinDialogDelay};
    ShowRewardDialog();
}

void SortCardController::ShowRewardDialog() { ShowWinDialog(); }

// ---- tutorial hand ----

void SortCardController::ShowTutorial() {
    // The hand appears only while the stored tutorial value is at most 1; SetTutPos uses the same
    // limit.
    if (DataMiniGameManager::Instance()->TutSort() <= 1) OnShowTut();
}

void SortCardController::OnShowTut() { MiniGameTutorial::ShowHand(*this, CardHolder.Get()); }

void SortCardController::HideTutorial() {
    MiniGameTutorial::HideHand(*this, &DataMiniGameManager::TutSort, &DataMiniGameManager::SetTutSort);
}

void SortCardController::SetTutPos(SortHolder* from) {
    Tutorial* hand = BaseTutorial();
    if (DataMiniGameManager::Instance()->TutSort() > 1 || hand == nullptr || from == nullptr) return;
    SortHolder* target = GetCompareHighestCard(from);
    // With no column to point at, the hand is put away instead of staying over an old target.
    if (target == nullptr) {
        HideTutorial();
        return;
    }
    // The top card needs no null test here, since GetCompareHighestCard returns only columns that
    // have one. The hand sits one unit above it.
    hand->transform().SetPosition(target->HighestCard()->transform().Position() + platform::Vector3{0, 1, 0});
}

SortHolder* SortCardController::GetCompareHighestCard(SortHolder* from) const {
    if (from == nullptr || from->HighestCard() == nullptr) return nullptr;
    SortHolder* found = nullptr;
    for (const auto& other : listSortHolder) {
        if (!other || other.Get() == from || other->HighestCard() == nullptr) continue;
        // The search does not stop at the first match, so the last one wins: if columns 1 and 4
        // both pair, column 4 is returned.
        if (other->HighestCard()->GetCardData().IsPair(from->HighestCard()->GetCardData())) found = other.Get();
    }
    return found;
}

SortHolder* SortCardController::GetPairSortHolder() const {
    const int32_t count = static_cast<int32_t>(listSortHolder.size());
    // The first column comes from the front half and the second is tried from the end back to the
    // middle. With 5 columns, 0 and 1 are compared with 4, 3 and 2. With 4 columns both loops
    // reach column 1, which is why a column is checked against itself.
    for (int32_t i = 0; i < count / 2; ++i) {
        for (int32_t j = count - 1; j >= (count - 1) / 2; --j) {
            SortHolder* a = listSortHolder[static_cast<size_t>(i)].Get();
            SortHolder* b = listSortHolder[static_cast<size_t>(j)].Get();
            if (a == nullptr || b == nullptr || a == b || a->HighestCard() == nullptr || b->HighestCard() == nullptr)
                continue;
            if (a->HighestCard()->GetCardData().IsPair(b->HighestCard()->GetCardData())) return a;
        }
    }
    return nullptr;
}

void SortCardController::RemapReferences(const platform::CloneMap& map) {
    BaseMiniGame::RemapReferences(map);
    map.Remap(SortHolderPref);
    // The selection and the column list are remapped as well, so a cloned game works on its own
    // columns and not on those of its source.
    map.Remap(currentSortHolder_);
    for (auto& column : listSortHolder) map.Remap(column);
}
