// GameBattle: card creation, the initial spread, the holder and choice rows and the board refills.
#include <algorithm>
#include <utility>

#include "battle/rules/battle_board_rule.h"
#include "battle/board/game_battle.h"
#include "battle/seams/i_battle_camera.h"
#include "battle/seams/i_board_card_spawn_points.h"
#include "battle/seams/i_game_battle_manager.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/custom_debug.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/transform_tweens.h"

namespace {

// The stack at a spawn point is built from these steps: card i lies at 0.2 + 0.068 * i and starts
// growing after 0.07 * i s, so the third card (i = 2) lies at 0.336 and waits 0.14 s.
constexpr float kFirstCardHeight = 0.2f;
constexpr float kCardHeightStep = 0.068f;
constexpr float kCardGrowDelayStep = 0.07f;
constexpr float kCardGrowSeconds = 0.25f;
// Long enough for a deck of six to finish growing: the sixth card waits 5 * 0.07 = 0.35 s and
// grows for 0.25 s, which makes 0.6 s.
constexpr float kSetUpWait = 1.25f;
constexpr float kSpreadDelayStep = 0.075f;
constexpr float kRowScale = 0.8f;
constexpr float kSpreadToChoiceWait = 0.3f;
constexpr float kRefillEndWait = 0.5f;

}  // namespace

// Both decks must be complete before CheckWinLose runs, because a holder list that is still being
// filled would look like a side without cards.
platform::Routine GameBattle::InitCard() {
    HideFillTimeCooldown();
    if (links.camera) links.camera->SetCameraBattleMode();
    co_yield CreateCardsUser();
    co_yield CreateCardsEnemy();
    // A side that came out without a single card (an empty deck, every card failed to load) has
    // lost at once: an opponent without cards could never be attacked and the battle would not end.
    CheckWinLose();
    // Also ends the set-up when the battle was decided while the cards were loading, so no initial
    // choice opens over a result.
    if (IsOver()) co_return;
    co_yield platform::WaitForSeconds{kSetUpWait};
    if (isTurnPlayer) {
        TurnPlayerChooseCardInit();
    } else {
        TurnBotChooseCardInit();
    }
}

// A missing catalogue or deck leaves the list empty. No card is then made, and InitCard's check
// settles the battle.
platform::Routine GameBattle::CreateCardsUser() {
    std::vector<std::shared_ptr<CardDataSO>> list;
    CardDataManager* cards = DataManager::Instance()->cardData;
    if (cards) {
        if (auto deck = cards->GetListCardUseOnBattleMode()) list = std::move(*deck);
    } else {
        platform::Log::Warning("GameBattle: no card catalogue service; the player's deck is empty");
    }
    float delay = 0.0f;
    float height = kFirstCardHeight;
    for (size_t i = 0; i < list.size(); ++i) {
        co_yield CreateCard(static_cast<int>(i), _pointCardUserSpawn, list[i], true, height, delay,
                            [this](CardBattle* card) { listCardUserOnHolder.emplace_back(card); });
        // Delay and height advance per deck entry, not per card made, so an entry that fails to
        // load leaves a gap in the stack and the later cards keep their places.
        delay += kCardGrowDelayStep;
        height += kCardHeightStep;
        co_yield platform::NextFrame{};
    }
}

platform::Routine GameBattle::CreateCardsEnemy() {
    std::vector<std::shared_ptr<CardDataSO>> list;
    if (links.manager) {
        // This is a reference, so the shuffle reorders the manager's own list. A deck of n cards
        // takes n - 1 draws from the rules stream, and changing that number shifts every later
        // rules draw of a seeded battle. FillCardGoToBoardEnemy takes cards from the back, so the
        // last card of the shuffled deck is played first.
        std::vector<std::shared_ptr<CardDataSO>>& equipped = links.manager->ListCardEnemiesEquip();
        Tolm::CustomDebug::Log("lE " + std::to_string(equipped.size()));
        // Fisher-Yates on the battle's rules stream, so a seeded battle repeats its deal.
        for (size_t n = equipped.size(); n > 1; --n) {
            std::swap(equipped[n - 1], equipped[static_cast<size_t>(rulesRandom.Range(0, static_cast<int>(n)))]);
        }
        list = equipped;  // a copy: the manager's list may change while the cards are made
    }
    float delay = 0.0f;
    float height = kFirstCardHeight;
    for (size_t i = 0; i < list.size(); ++i) {
        co_yield CreateCard(static_cast<int>(i), _pointCardEnemySpawn, list[i], false, height, delay,
                            [this](CardBattle* card) { listCardEnemyOnHolder.emplace_back(card); });
        delay += kCardGrowDelayStep;
        height += kCardHeightStep;
        co_yield platform::NextFrame{};
    }
}

// Runs in three stages: load the template, reject an unusable result, then set the card up and
// hand it to onInstantiated. The callers add the card to a holder list in that callback, so a
// failed card never enters a list.
platform::Routine GameBattle::CreateCard(int index, platform::Ref<platform::Transform> pointSpawn,
                                         std::shared_ptr<CardDataSO> cardDataSO, bool isUser, float yIncrement,
                                         float delayScaleCardUser, std::function<void(CardBattle*)> onInstantiated) {
    (void)index;
    // Shared with the load's callback, which may outlive this routine when the battle goes first.
    auto madeBox = std::make_shared<platform::Ref<platform::GameObject>>();
    // The load's callback tests this reference instead of using `this`, which may be gone by the
    // time the load ends.
    platform::Ref<GameBattle> self(this);
    platform::AsyncOperation load = platform::Engine::Current().Templates().InstantiateAsync(
        _cardBattlePrefab, nullptr, [madeBox, self](platform::GameObject* root) {
            // A card that arrives after its battle has gone (or given up while it loaded) is
            // released, not left in the scene.
            if (root && (!self || self->IsOver())) {
                platform::Engine::Current().Templates().ReleaseInstance(root);
                return;
            }
            *madeBox = root;
        });
    co_yield load;
    platform::Ref<platform::GameObject> made = *madeBox;
    // The box is empty when the load gave no object and also when the callback released the card
    // because the battle was over.
    if (!made) {
        platform::Log::Warning("GameBattle: the battle card could not be made from '" + _cardBattlePrefab + "'; " +
                               (cardDataSO ? cardDataSO->NameCard : std::string("?")) + " is left out");
        co_return;
    }
    CardBattle* card = made->GetComponent<CardBattle>();
    if (!card || !cardDataSO) {
        platform::Log::Warning("GameBattle: the battle card template has no CardBattle or the deck entry is empty");
        platform::Engine::Current().Templates().ReleaseInstance(made.Get());
        co_return;
    }
    platform::Transform& t = card->transform();
    t.SetParent(pointSpawn.Get());
    // The copy replaces the whole link set, so the controller has to be set after it.
    card->links = cardLinks;
    card->links.controller = this;
    card->Init(cardDataSO);
    card->isCardOnAttacking = false;
    card->isCardOnGround = false;
    card->isCardUser = isUser;
    // The position is local to the spawn point, so it has to follow SetParent. The zero scale
    // keeps the card invisible until its delayed growth begins.
    t.SetLocalPosition(platform::Vector3(0, yIncrement, 0));
    t.SetEulerAngles(isUser ? platform::Vector3(90, 0, 0) : platform::Vector3(-90, 0, -180));
    t.SetLocalScale(platform::Vector3(0, 0, 0));
    platform::Tweens::Scale(t, 1.0f, kCardGrowSeconds).SetDelay(delayScaleCardUser);
    AudioManager::Instance()->PlayBattle("card_arrange");
    if (onInstantiated) onInstantiated(card);
}

// Cards beyond the six spread positions stay at the spawn point. Only the moves are staggered;
// scaling and the punch start at once for each card. The sixth card sets off after 5 * 0.075 =
// 0.375 s, so with the 0.3 s wait the choice state begins while later cards are still on their
// way.
platform::Routine GameBattle::MoveInitCardUserSpawn() {
    const std::vector<CardBattle*> cards = Live(listCardUserOnHolder);
    for (size_t i = 0; i < cards.size() && i < positionInitCardUserSpawns.size(); ++i) {
        platform::Transform& t = cards[i]->transform();
        platform::Tweens::LocalMove(t, positionInitCardUserSpawns[i], cardMoveDuration)
            .SetDelay(kSpreadDelayStep * static_cast<float>(i))
            .SetEase(platform::Ease::OutSine);
        platform::Tweens::Scale(t, kRowScale, cardMoveDuration);
        platform::Tweens::PunchRotation(t, platform::Vector3(0, 0, 10), cardMoveDuration, 1, 0.0f);
    }
    co_yield platform::WaitForSeconds{kSpreadToChoiceWait};
    if (!IsOver()) SetState(EBattleState::ChooseCardInit);
}

// A card with a place in the row cannot be chosen until its move ends. The completion call hangs
// on real time and not on the tweens, so it comes even when the holder is empty or the game is
// paused.
void GameBattle::CardUserGotoHolder(Callback onCompleted) {
    const std::vector<CardBattle*> cards = Live(listCardUserOnHolder);
    for (size_t i = 0; i < cards.size(); ++i) {
        CardBattle* card = cards[i];
        platform::Transform& t = card->transform();
        card->isCardChoose = false;
        platform::Tweens::Scale(t, kRowScale, cardMoveDuration);
        if (i < listPosCardHolder.size()) {
            // The tween may end after the card is gone; the reference then reads as null and
            // nothing is touched.
            platform::Ref<CardBattle> ref(card);
            platform::Tweens::LocalMove(t, listPosCardHolder[i], cardMoveDuration).OnComplete([ref] {
                if (ref) ref->isCardChoose = true;
            });
        } else {
            card->isCardChoose = true;  // no place in the row: it stays where it is, still choosable
        }
        platform::Tweens::LocalRotate(t, BattleBoardRule::HolderRotation(static_cast<int>(i)), cardMoveDuration);
    }
    AfterRealtime(cardMoveDuration, std::move(onCompleted));
}

// Only the first three live holder cards move. Their isCardChoose flag and rotation stay as they
// were.
void GameBattle::MoveCardUserToChoose() {
    const std::vector<CardBattle*> cards = Live(listCardUserOnHolder);
    for (size_t i = 0; i < cards.size() && i < listPosCardHolderChoose.size(); ++i) {
        platform::Transform& t = cards[i]->transform();
        platform::Tweens::LocalMove(t, listPosCardHolderChoose[i], cardMoveDuration).SetEase(platform::Ease::OutSine);
        platform::Tweens::Scale(t, kRowScale, cardMoveDuration);
    }
}

bool GameBattle::IsSlotFree(IBoardCardSpawnPoints* board, int index) {
    // A missing board or slot counts as taken, so the search for a free slot passes over it.
    platform::Transform* slot = board ? board->GetPointCardSpawn(index) : nullptr;
    if (!slot) return false;
    for (size_t i = 0; i < slot->ChildCount(); ++i) {
        // A card that died this frame is still a child until the end of the frame.
        if (!platform::IsMissingOrDestroyed(&slot->GetChild(i).gameObject())) return false;
    }
    return true;
}

// Places at most one card per call, since the loop ends on the first success. Both callbacks
// belong to the end of the routine: onCompleted runs even when nothing moved and then gets false.
platform::Routine GameBattle::FillCardGoToBoardUser(CardRef cardBattle, Moved onCompleted, Callback onBoardEmpty) {
    float step = 0.0f;
    const float jump = 0.0f;
    bool moved = false;
    Prune(listCardUserOnBoard);
    Prune(listCardUserOnHolder);
    const size_t attempts = listCardUserOnHolder.size();
    for (size_t attempt = 0; attempt < attempts && !moved; ++attempt) {
        step += BattleBoardRule::kUserRefillStep;
        const int slot = BattleBoardRule::FirstFreeSlot(
            BattleBoardRule::kBoardSlots, [this](int i) { return IsSlotFree(_pointCardUserBoard, i); });
        if (slot < 0) continue;
        // A second request for the same card no longer finds it in the holder, so a card cannot be
        // placed twice. Nothing may yield between this search and the erase, or the iterator could
        // go stale.
        auto inHolder = std::find(listCardUserOnHolder.begin(), listCardUserOnHolder.end(), cardBattle);
        if (!cardBattle || inHolder == listCardUserOnHolder.end()) continue;  // only a holder card moves
        listCardUserOnBoard.push_back(cardBattle);
        listCardUserOnHolder.erase(inHolder);
        const float u = BattleBoardRule::ShowUpSeconds(cardBattle->CardRarity == ECardRarity::Ultimate);
        CardRef card = cardBattle;
        cardBattle->CardMoveToPoint(
            true, _pointCardUserBoard, slot, step, jump,
            [card] {
                if (card) card->OnActionShow();
            },
            u);
        AudioManager::Instance()->PlayBattle("battle_card_appear");
        co_yield platform::WaitForSeconds{u + step + jump};
        moved = true;
    }
    // Looks at the board alone, so it also fires when the holder still has cards; the opponent's
    // refill requires both to be empty.
    if (Live(listCardUserOnBoard).empty() && onBoardEmpty) onBoardEmpty();
    co_yield platform::WaitForSeconds{kRefillEndWait};
    co_yield platform::WaitForSecondsRealtime{step + jump};
    if (onCompleted) onCompleted(moved);
}

// Keeps placing cards until the board is full or the holder is empty. The step adds up over the
// loop, so the second card waits two steps plus the 0.35 s jump and its show-up time, on top of
// the first card's wait.
platform::Routine GameBattle::FillCardGoToBoardEnemy(Moved onCompleted, Callback onBoardEmpty) {
    float step = 0.0f;
    const float jump = cardMoveDuration;
    bool moved = false;
    Prune(listCardEnemyOnBoard);
    Prune(listCardEnemyOnHolder);
    while (!listCardEnemyOnHolder.empty()) {
        const int slot = BattleBoardRule::FirstFreeSlot(
            BattleBoardRule::kBoardSlots, [this](int i) { return IsSlotFree(_pointCardEnemyBoard, i); });
        // Leaves before the card is taken from the holder, so a full board costs the opponent no
        // card.
        if (slot < 0) break;
        step += BattleBoardRule::kEnemyRefillStep;
        CardRef card = listCardEnemyOnHolder.back();
        // Popped before the null test, so a dead entry is dropped and the loop always moves
        // towards its end.
        listCardEnemyOnHolder.pop_back();
        if (!card) continue;  // released while an earlier card jumped
        listCardEnemyOnBoard.push_back(card);
        const float u = BattleBoardRule::ShowUpSeconds(card->CardRarity == ECardRarity::Ultimate);
        card->CardMoveToPoint(
            false, _pointCardEnemyBoard, slot, step, jump,
            [card] {
                if (card) card->OnActionShow();
            },
            u);
        AudioManager::Instance()->PlayBattle("battle_card_appear");
        moved = true;
        co_yield platform::WaitForSeconds{u + step + jump};
        // Cards can go during the wait, and dead entries left in the list would keep the loop
        // condition true.
        Prune(listCardEnemyOnHolder);
    }
    // An empty board with cards left in the holder is not reported, as the side can still play.
    if (Live(listCardEnemyOnBoard).empty() && Live(listCardEnemyOnHolder).empty() && onBoardEmpty) onBoardEmpty();
    co_yield platform::WaitForSeconds{kRefillEndWait};
    if (onCompleted) onCompleted(moved);
}
