// GameBattle: the controller on the battle scene object of one tournament battle. It creates the
// cards of both sides, runs the battle's states (EBattleState), plays the opponent's turns, hands
// the turn over after every exchange and reports the result to the battle manager.
//
//   battle->links = {manager, hud, camera, tutPvp};   // services outside the battle object
//   battle->cardLinks = {...};                          // what each battle card reaches
//   battle->SeedRandom(seed);                           // the rules and cosmetics streams
//   battle->Init();                                     // cards, initial choice, then StartGame
//   ... battle->Destroyed();                            // released 1 s of game time later
//
// The road of a battle: Init's set-up routine creates the player's cards, then the opponent's,
// waits 1.25 s and opens the initial choice (the player taps holder cards onto the board: each
// tap raises CountChooseCard and runs FillCardGoToBoardUser; the choice ends at three, or at as
// many cards as were made when fewer were); the rest go to the holder row, the opponent fills its
// board and StartGame shows the banners and opens the player's turn. Each frame in Start the side
// whose turn it is may attack; every card's end of turn (EndTurnD) refills the opponent's board,
// checks the player's board and hands the turn over. A side with no card at all has lost: an
// opponent deck that came out empty ends the battle as a win at once.
//
// Choosing during play: when an exchange leaves the player's board short with cards in the holder
// (also when the player's own attacker fell to a counter-attack and the board is empty), the state
// is ChooseCardGameplay and the holder cards stand in the choice row; the hand-over waits until the
// player has placed them (the holder empty or the board full) and then goes on.
//
// Time: "real time" delays are delayed calls of this component (InvokeRealtime: they go on while
// the HUD's pause holds the time scale at 0); card moves, tweens and waits inside the set-up and
// refill routines run on game time.
//
// One hand-over per turn: a turn counts its number (turn serial); the first hand-over asked for in
// a turn runs, later ones in the same turn are ignored, and a refill that ends after the turn it
// was started in has passed hands nothing over.
//
// The end: once Win or Lose is entered it is final: no later state change, hand-over, refill
// check, time-out or initial-choice step does anything, and the result is reported once. A
// surrender (Surrender) sets Lose, stops the turn timer and cancels the battle's and its cards'
// pending calls and routines.
//
// Random draws: the rules (the opponent's target and delay, the deck shuffle, misses, ability
// chances) come from rulesRandom, the looks (voices, effects) from cosmeticRandom.
//
// Sources: game_battle.cpp (states, turns, hand-over, end), game_battle_cards.cpp (creation,
// spreads, holder and choice rows, board refills).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/card_battle.h"
#include "battle/board/card_battle_links.h"
#include "battle/board/e_battle_state.h"
#include "battle/board/game_battle_links.h"
#include "battle/seams/i_card_battle_controller.h"
#include "cards/progress/i_game_state.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/transform.h"

class BattleVFX;
class IBattleTutorialHand;
class IBoardCardSpawnPoints;
class ITurnTimer;

class GameBattle : public platform::Component, public ICardBattleController, public IGameState {
public:
    using Callback = IGameState::Callback;
    using Moved = std::function<void(bool)>;
    using CardRef = platform::Ref<CardBattle>;

    // ---- scene references (set by the battle template) ----
    platform::Ref<platform::Transform> _pointCardUserSpawn;   // where the player's cards appear
    platform::Ref<platform::Transform> _pointCardEnemySpawn;  // where the opponent's cards appear
    IBoardCardSpawnPoints* _pointCardUserBoard = nullptr;     // the player's three board slots
    IBoardCardSpawnPoints* _pointCardEnemyBoard = nullptr;    // the opponent's three board slots
    std::string _cardBattlePrefab;                            // asset address of the battle card
    ITurnTimer* _timeDownPvp = nullptr;                       // the turn timer
    std::vector<CardRef> listCardUserOnHolder, listCardEnemyOnHolder;
    std::vector<CardRef> listCardUserOnBoard, listCardEnemyOnBoard;  // in placing order
    CardRef currentCardUser;   // the player's card of the coming exchange
    CardRef currentCardEnemy;  // the opponent's card of the coming exchange
    platform::Ref<platform::ParticleSystem> vfxWin;
    platform::Ref<BattleVFX> _battleVFX;  // the effect and sound tables; the cards reach them as cardLinks.effects
    bool isTurnPlayer = true;
    EBattleState battleState = EBattleState::None;
    platform::AudioClipRef battleMusic, battleMusicWin, battleMusicLose;
    IBattleTutorialHand* TutSelectCard = nullptr;  // may be absent
    bool isFirstPlayerTurn = true, isFirstEnemyTurn = true;  // the side's banner is still due
    float cardMoveDuration = 0.35f;
    int32_t _countChooseCard = 0;
    std::vector<platform::Vector3> positionInitCardUserSpawns{
        {-12.15f, 10.14f, 14.98f}, {-6.77f, 10.14f, 14.9f}, {-1.37f, 10.14f, 14.96f},
        {-12.15f, 10.53f, 6.12f},  {-6.77f, 10.73f, 6.12f}, {-1.48f, 11.03f, 6.12f}};
    std::vector<platform::Vector3> listPosCardHolderChoose{{-12.5f, 7.51f, 5.7f}, {-6.77f, 7.51f, 6.57f}, {-1.0f, 7.51f, 5.7f}};
    std::vector<platform::Vector3> listPosCardHolder{{-13.0f, -0.6f, -0.07f}, {-6.77f, -0.6f, 0.3f}, {-0.48f, -0.6f, -0.06f}};
    platform::Ref<platform::GameObject> _shieldBlackGO;  // the veil of the initial choice

    GameBattleLinks links;
    CardBattleLinks cardLinks;  // copied into every card made; its controller becomes this battle
    platform::Random rulesRandom{1}, cosmeticRandom{2};

    // Seeds both random streams from one number (each its own sequence).
    void SeedRandom(uint32_t seed);

    // ---- the battle's contract with its manager (slot order of the mini-game contract) ----
    // The completion callbacks are never called.
    void Init(Callback onDone = {}) override;
    void StartGame(Callback onDone = {}) override;
    void EndGame(Callback onDone = {}) override;
    // Releases the battle object 1 s of game time later.
    void Destroyed(Callback onDone = {}) override;
    void SkipLevel(Callback onDone = {}) override { (void)onDone; }
    // The first battle's tutorial: once ever (the stored counter), over the strongest cards.
    void OnShowTut() override;
    // The player gives up: Lose at once, the turn timer stopped, every pending call and routine of
    // the battle and its cards cancelled. The battle manager reports the loss (no jingle, no
    // mini-game count). Nothing once the battle is decided.
    void Surrender();
    bool IsOver() const { return battleState == EBattleState::Win || battleState == EBattleState::Lose; }

    // ---- the turn machine ----
    int32_t CountChooseCard() const { return _countChooseCard; }
    // Reaching InitialChoiceCount() ends the initial choice.
    void SetCountChooseCard(int32_t value);
    // Cards the player places in the initial choice: 3, or fewer when fewer cards were made.
    int32_t InitialChoiceCount() const { return initialChoiceCount_; }
    // The player-side turn check: Lose on an empty board, else on the opponent's turn the holder
    // row and the hand-over to the player.
    void CheckTurnUser();
    // The opponent's time ran out: the turn passes to the player.
    void CheckTimeFillCooldown();
    // Shows the timer and starts its countdown for the side whose turn it is.
    void FillTimeCooldown();
    void HideFillTimeCooldown();
    void SetMessageTut(int step);
    void OnHideTut();

    // ---- card choices ----
    // The card with the highest / lowest current damage, the first on ties; null for none.
    static CardBattle* GetStrongestCard(const std::vector<CardRef>& listCard);
    static CardBattle* GetWeakestCard(const std::vector<CardRef>& listCard);

    // ---- card creation and moves (game_battle_cards.cpp) ----
    platform::Routine InitCard();
    platform::Routine CreateCardsUser();
    platform::Routine CreateCardsEnemy();
    // Makes one card from _cardBattlePrefab; nothing (no callback) when that fails.
    platform::Routine CreateCard(int index, platform::Ref<platform::Transform> pointSpawn,
                                 std::shared_ptr<CardDataSO> cardDataSO, bool isUser, float yIncrement,
                                 float delayScaleCardUser, std::function<void(CardBattle*)> onInstantiated);
    // The initial spread of the player's holder cards; then ChooseCardInit.
    platform::Routine MoveInitCardUserSpawn();
    // The player's holder cards to the holder row; `onCompleted` after cardMoveDuration real time.
    void CardUserGotoHolder(Callback onCompleted);
    // The player's holder cards to the choice row.
    void MoveCardUserToChoose();
    // Puts `cardBattle` (a player holder card) on the first free slot; onCompleted(moved).
    platform::Routine FillCardGoToBoardUser(CardRef cardBattle, Moved onCompleted, Callback onBoardEmpty);
    // The opponent's refill, last holder card first; onCompleted(moved).
    platform::Routine FillCardGoToBoardEnemy(Moved onCompleted, Callback onBoardEmpty);
    // True when slot `index` of `board` exists and holds no live object.
    static bool IsSlotFree(IBoardCardSpawnPoints* board, int index);

    // ---- ICardBattleController ----
    bool IsBattleStart() const override { return battleState == EBattleState::Start; }
    bool IsTurnPlayer() const override { return isTurnPlayer; }
    CardBattle* GetCurrentCardUser() const override { return currentCardUser.Get(); }
    void SetCurrentCardUser(CardBattle* card) override { currentCardUser = card; }
    void SetCurrentCardEnemy(CardBattle* card) override { currentCardEnemy = card; }
    std::vector<CardBattle*> GetCurrentListCardSelected() const override;
    std::vector<CardBattle*> GetPlayerBoardCards() const override;
    std::vector<CardBattle*> GetBoardCards(bool playerSide) const override;
    CardBattle* GetCardMinMaxCard(bool isGetEnemy, bool isStrongest) const override;
    void RemoveCardOnBoard(CardBattle* curCard) override;
    platform::Random& RulesRandom() override { return rulesRandom; }
    platform::Random& CosmeticRandom() override { return cosmeticRandom; }
    // The end of a card's part in an exchange; see game_battle.cpp.
    void EndTurnD(CardBattle* curCard, bool isCardUser) override;

    void Update() override;

    // The number of the running turn (raised by every StartNewTurn).
    int64_t TurnSerial() const { return turnSerial_; }

private:
    void TurnPlayerChooseCardInit();
    void TurnBotChooseCardInit();
    void TurnPlayer();
    void TurnEnemy();
    void CheckFillCardOnPoint(bool handOverOnComplete, int64_t serial);
    void SetNewTurn(bool isPlayer);
    void StartNewTurn(bool isPlayer);
    void CheckWinLose();
    // Win and Lose are final: no state change leaves them.
    void SetState(EBattleState state);
    // Enters Win or Lose (when not decided yet) and runs EndGame.
    void Decide(EBattleState result);
    // The hand-over to the opponent after an exchange of the player's turn.
    void HandOverToEnemy();
    // Offers the choice row when the player's board has room and the holder cards.
    bool OfferChoice();
    bool HolderHasCards() const;
    // Banner `turn` for timeHide s, then `then`; without a HUD the same wait passes on its own.
    void Banner(int turn, float timeHide, Callback then);
    void AfterRealtime(float seconds, Callback call);
    void DestroyGame();
    static std::vector<CardBattle*> Live(const std::vector<CardRef>& list);
    static void Prune(std::vector<CardRef>& list);

    int64_t turnSerial_ = 0;
    int64_t handOverFor_ = -1;          // the turn whose hand-over has begun
    int64_t pendingEnemyHandOver_ = -1;  // the turn whose hand-over waits for the player's choice
    int32_t initialChoiceCount_ = 3;
    bool resultReported_ = false;
};
