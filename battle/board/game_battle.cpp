// GameBattle: states, turns, hand-over and the end of the battle.
#include "battle/board/game_battle.h"

#include <algorithm>
#include <utility>

#include "battle/rules/battle_board_rule.h"
#include "battle/seams/i_battle_hud.h"
#include "battle/seams/i_battle_tutorial_hand.h"
#include "battle/seams/i_game_battle_manager.h"
#include "battle/seams/i_tut_pvp_counter.h"
#include "battle/seams/i_turn_timer.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/custom_debug.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tweens.h"

namespace {

constexpr const char* kInvokeName = "GameBattle";
constexpr float kStartBannerDelay = 0.5f;
constexpr float kStartBannerSeconds = 1.0f;
constexpr float kTurnBannerSeconds = 0.25f;
constexpr float kNoBannerSeconds = 0.25f;
constexpr float kBannerHideSeconds = 0.25f;
constexpr float kJingleDelay = 0.2f;
constexpr float kResultDelay = 0.5f;
constexpr float kChoiceToHolderDelay = 0.5f;
constexpr float kReleaseDelay = 1.0f;
constexpr float kEnemyAttackMin = 0.5f;
constexpr float kEnemyAttackMax = 1.0f;

void PlayBattleSound(const char* clip) { AudioManager::Instance()->PlayBattle(clip); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Contract

void GameBattle::SeedRandom(uint32_t seed) {
    // Rule draws and cosmetic draws use separate streams, so an extra visual draw does not shift
    // the rules' sequence. XOR with a nonzero constant makes the two seeds differ for every input.
    rulesRandom.InitState(static_cast<int>(seed));
    cosmeticRandom.InitState(static_cast<int>(seed ^ 0x9E3779B9u));
}

// Empties the board lists and gives both sides their first-turn banner again before InitCard runs
// as a routine.
void GameBattle::Init(Callback onDone) {
    (void)onDone;
    isTurnPlayer = true;
    SetState(EBattleState::None);
    listCardUserOnBoard.clear();
    listCardEnemyOnBoard.clear();
    isFirstPlayerTurn = true;
    isFirstEnemyTurn = true;
    StartRoutine(InitCard());
}

// Opens the first turn after a chain of real-time steps: a 0.5 s wait, the banner of the side to
// move (1 player, 2 opponent), the announcer with banner 0, and then state Start with the timer.
// Each step checks the Ref again, as the battle may be destroyed in between.
void GameBattle::StartGame(Callback onDone) {
    (void)onDone;
    AudioManager::Instance()->PlayMusic(battleMusic, 1.0f);
    platform::Ref<GameBattle> self(this);
    AfterRealtime(kStartBannerDelay, [self] {
        if (!self) return;
        self->Banner(self->isTurnPlayer ? 1 : 2, kStartBannerSeconds, [self] {
            if (!self) return;
            PlayBattleSound("battle_start_announcer");
            self->Banner(0, kStartBannerSeconds, [self] {
                if (!self || self->IsOver()) return;
                self->SetState(EBattleState::Start);
                self->FillTimeCooldown();
                self->OnShowTut();
            });
        });
    });
}

// Has two separate jobs: it raises the play counters, and it reports a decided result to the
// manager. A call made before the battle is decided only counts.
void GameBattle::EndGame(Callback onDone) {
    (void)onDone;
    // The result is reported once per battle, whoever calls EndGame again.
    const bool report = IsOver() && !resultReported_;
    if (report) resultReported_ = true;
    // Counted on every call: a tournament battle counts as a mini-game play.
    DataManager* data = DataManager::Instance();
    data->SetCountPlayMiniGameEnd(data->CountPlayMiniGameEnd() + 1);
    data->SetCountPlayMiniGame(data->CountPlayMiniGame() + 1);

    platform::Ref<GameBattle> self(this);
    if (!report) return;
    if (battleState == EBattleState::Win) {
        // Both delays run from this call: the jingle starts at 0.2 s and the manager hears of the
        // result at 0.5 s.
        AfterRealtime(kJingleDelay, [self] {
            if (!self) return;
            if (self->vfxWin) self->vfxWin->Play();
            AudioManager::Instance()->StopMusic();
            AudioManager::Instance()->PlayEffect(self->battleMusicWin, 1.0f);
        });
        AfterRealtime(kResultDelay, [self] {
            if (!self) return;
            if (self->links.manager) self->links.manager->WinBattle();
            Tolm::CustomDebug::Log("User win!");
        });
    } else if (battleState == EBattleState::Lose) {
        AfterRealtime(kJingleDelay, [self] {
            if (!self) return;
            AudioManager::Instance()->StopMusic();
            AudioManager::Instance()->PlayEffect(self->battleMusicLose, 1.0f);
        });
        AfterRealtime(kResultDelay, [self] {
            if (!self) return;
            if (self->links.manager) self->links.manager->LoseBattle();
            Tolm::CustomDebug::Log("User lose!");
        });
    }
}

void GameBattle::Destroyed(Callback onDone) {
    (void)onDone;
    platform::Ref<GameBattle> self(this);
    Invoke(kInvokeName, kReleaseDelay, [self] {
        if (self) self->DestroyGame();
    });
}

// Ends the battle as lost at once. The state is set first, so any callback that still arrives sees
// IsOver() and stops; then waiting calls, routines and the cards' own work are cancelled.
void GameBattle::Surrender() {
    if (IsOver()) return;
    SetState(EBattleState::Lose);
    resultReported_ = true;  // the manager reports a surrender itself
    HideFillTimeCooldown();
    CancelInvoke();
    StopAllRoutines();
    // The cards' exchanges, motions and count-ups stop where they are.
    for (const std::vector<CardRef>* list :
         {&listCardUserOnHolder, &listCardEnemyOnHolder, &listCardUserOnBoard, &listCardEnemyOnBoard}) {
        for (CardBattle* card : Live(*list)) {
            card->CancelInvoke();
            card->StopAllRoutines();
            // Two kills are needed: motions are bound to the transform, while the health count-up
            // is bound to the card.
            platform::Tweens::Kill(&card->transform());
            platform::Tweens::Kill(card);
        }
    }
    currentCardUser.Reset();
    currentCardEnemy.Reset();
}

void GameBattle::DestroyGame() {
    platform::GameObject* object = &gameObject();
    // An instance that came from the template store goes back to it; only when the store does not
    // take it is the object destroyed.
    if (!platform::Engine::Current().Templates().ReleaseInstance(object)) platform::Destroy(object);
}

// Shows the two-step hint for choosing cards: the hand points at the player's strongest board
// card, then at the opponent's strongest, then hides. Each step starts from the InitTut callback
// of the one before.
void GameBattle::OnShowTut() {
    ITutPvpCounter* counter = links.tutPvp;
    if (!counter || counter->TutPvp() > 0) return;
    // Raised at once, so an abandoned first battle never shows it again.
    counter->SetTutPvp(counter->TutPvp() + 1);
    IBattleTutorialHand* hand = TutSelectCard;
    if (!hand) return;
    if (CardBattle* card = GetStrongestCard(listCardUserOnBoard)) hand->SetHandPosition(card->transform().Position());
    hand->Show();
    SetMessageTut(0);
    platform::Ref<GameBattle> self(this);
    hand->InitTut([self] {
        // The hand is read again from the member, since it may have been removed while the first
        // step waited.
        if (!self || !self->TutSelectCard) return;
        IBattleTutorialHand* h = self->TutSelectCard;
        if (CardBattle* card = GetStrongestCard(self->listCardEnemyOnBoard)) h->SetHandPosition(card->transform().Position());
        self->SetMessageTut(1);
        h->InitTut([self] {
            if (self) self->OnHideTut();
        });
    });
}

void GameBattle::SetMessageTut(int step) {
    if (TutSelectCard) TutSelectCard->ChangeMessage(step);
}

void GameBattle::OnHideTut() {
    if (TutSelectCard) TutSelectCard->Hide();
}

// ---------------------------------------------------------------------------------------------
// Initial choice

void GameBattle::TurnPlayerChooseCardInit() {
    // With two live holder cards the target below is min(3, 2) = 2, so the second tap ends the
    // choice.
    if (IsOver()) return;
    // The choice ends at three placed cards, or at as many as were made.
    initialChoiceCount_ = static_cast<int32_t>(std::min<size_t>(BattleBoardRule::kBoardSlots, Live(listCardUserOnHolder).size()));
    CheckWinLose();  // a side without a single card has lost before anything is chosen
    if (IsOver()) return;
    SetState(EBattleState::Start);
    if (_shieldBlackGO) _shieldBlackGO->SetActive(true);
    if (links.hud) links.hud->ShowTextChooseCard(true);
    StartRoutine(MoveInitCardUserSpawn());
}

// The opponent fills its board first; the player's choice starts from the callback of that
// placement.
void GameBattle::TurnBotChooseCardInit() {
    if (IsOver()) return;
    SetState(EBattleState::Start);
    if (links.hud) links.hud->ShowTextChooseCard(false);
    platform::Ref<GameBattle> self(this);
    StartRoutine(FillCardGoToBoardEnemy(
        [self](bool) {
            if (self) self->TurnPlayerChooseCardInit();
        },
        {}));
}

void GameBattle::SetCountChooseCard(int32_t value) {
    _countChooseCard = value;
    // The test is for equality, so the follow-up starts when the count reaches the target and not
    // again as it passes it. From there the order is fixed: a 0.5 s wait, unchosen cards to the
    // holder, the opponent's refill, then StartGame.
    if (value != initialChoiceCount_ || IsOver()) return;
    if (_shieldBlackGO) _shieldBlackGO->SetActive(false);
    if (links.hud) links.hud->ShowTextChooseCard(false);
    platform::Ref<GameBattle> self(this);
    AfterRealtime(kChoiceToHolderDelay, [self] {
        if (!self || self->IsOver()) return;
        self->CardUserGotoHolder([self] {
            if (!self || self->IsOver()) return;
            self->StartRoutine(self->FillCardGoToBoardEnemy(
                [self](bool) {
                    if (self) self->StartGame();
                },
                {}));
        });
    });
}

// ---------------------------------------------------------------------------------------------
// Turns

void GameBattle::Update() {
    // Only an open turn is worked on. Both turn methods set Playing when they commit to an attack,
    // which keeps the next frame from starting another.
    if (battleState != EBattleState::Start) return;
    if (isTurnPlayer) {
        TurnPlayer();
    } else {
        TurnEnemy();
    }
}

// Runs each frame until both an attacker and a target have been selected.
void GameBattle::TurnPlayer() {
    if (!currentCardUser || !currentCardEnemy || currentCardUser->isCardOnAttacking) return;
    if (!currentCardEnemy->isCardOnGround) {  // only a board card can be the target
        // Dropping the target keeps the chosen attacker and waits for another pick.
        currentCardEnemy.Reset();
        return;
    }
    SetState(EBattleState::Playing);
    HideFillTimeCooldown();
    // A copy is kept because the selection members are reset when turns change, while the callback
    // still needs the attacker.
    CardRef attacker = currentCardUser;
    platform::Ref<GameBattle> self(this);
    attacker->Attack(currentCardEnemy.Get(), [self, attacker] {
        if (self && attacker) self->EndTurnD(attacker.Get(), false);
    });
}

// Picks the attacker and target in the first frames of the opponent's turn, then attacks after a
// random wait. Choices already made stay in the two members and are not drawn again.
void GameBattle::TurnEnemy() {
    if (IsOver() || Live(listCardEnemyOnBoard).empty()) return;
    const std::optional<int32_t> defineWinLose = links.manager ? links.manager->GetCurrentDefineWinLose() : std::nullopt;
    // Without the manager's value no target can be picked; the state stays Start, so the next
    // frame tries again.
    if (!defineWinLose) {
        platform::Log::Error("Config đang bị null! Kiểm tra lại GameBattleManager.");
        return;
    }
    if (!currentCardEnemy) {
        const std::vector<CardBattle*> enemies = Live(listCardEnemyOnBoard);
        std::vector<int32_t> atks;
        for (CardBattle* card : enemies) atks.push_back(card->Atk);
        // `atks` runs parallel to `enemies`, so the returned index selects the card directly. A
        // negative index means no attacker.
        const int pick = BattleBoardRule::PickEnemyAttacker(atks);
        if (pick < 0) return;
        currentCardEnemy = enemies[static_cast<size_t>(pick)];
    }
    const std::vector<CardBattle*> players = Live(listCardUserOnBoard);
    if (players.empty()) return;
    if (!currentCardUser) {
        const int count = static_cast<int>(players.size());
        // Drawn from rulesRandom, so the same seed and the same earlier draws give the same
        // number; PickEnemyTarget then turns it into a board index.
        const int drawn = rulesRandom.Range(0, count);
        currentCardUser = players[static_cast<size_t>(BattleBoardRule::PickEnemyTarget(drawn, count, *defineWinLose))];
    }
    if (currentCardEnemy->isCardOnAttacking) return;

    // Set before the wait, or Update would start a further attack in each frame of the 0.5 to 1.0
    // s delay.
    SetState(EBattleState::Playing);
    const float delay = rulesRandom.Range(kEnemyAttackMin, kEnemyAttackMax);
    platform::Ref<GameBattle> self(this);
    AfterRealtime(delay, [self] {
        if (!self) return;
        GameBattle& battle = *self;
        if (battle.IsOver()) return;
        if (!battle.currentCardEnemy || !battle.currentCardUser) {
            // The turn timer is still running; its time-out hands the turn over.
            platform::Log::Warning("GameBattle: a card was destroyed or missing while the opponent's attack waited");
            return;
        }
        // The timer is hidden only now that the attack really starts; until here a time-out can
        // still pass the turn.
        battle.HideFillTimeCooldown();
        CardRef attacker = battle.currentCardEnemy;
        attacker->Attack(battle.currentCardUser.Get(), [self, attacker] {
            if (self && attacker) self->EndTurnD(attacker.Get(), true);
        });
    });
}

// Closes an exchange once the attacker has finished its EndTurn. `isCardUser` tells whether the
// player's side was attacked, not whose card `curCard` is: TurnPlayer passes false and TurnEnemy
// passes true.
void GameBattle::EndTurnD(CardBattle* curCard, bool isCardUser) {
    if (!curCard) return;
    const bool wasPlayerTurn = isTurnPlayer;
    // The turn is noted before EndTurn, because its callback may come after another turn has
    // begun.
    const int64_t serial = turnSerial_;
    platform::Ref<GameBattle> self(this);
    curCard->EndTurn([self, isCardUser, wasPlayerTurn, serial] {
        if (!self) return;
        GameBattle& battle = *self;
        if (battle.IsOver()) return;
        battle.currentCardEnemy.Reset();
        battle.currentCardUser.Reset();
        const size_t board = Live(battle.listCardUserOnBoard).size();
        // After an opponent's attack the board decides: three cards pass straight to the turn
        // check; fewer offer a choice if the holder has cards; with an empty holder, one or two
        // cards play on and none loses the battle.
        if (isCardUser) {
            if (board == static_cast<size_t>(BattleBoardRule::kBoardSlots)) {
                battle.CheckTurnUser();
            } else if (battle.OfferChoice()) {
            } else if (board > 0) {
                battle.CheckTurnUser();
            } else {
                battle.Decide(EBattleState::Lose);
            }
        } else if (board == 0) {
            // The player's own attacker fell to the counter-attack: with cards left in the holder
            // the player chooses again before the turn passes (an empty board could never attack
            // nor be attacked).
            battle.OfferChoice();
        }
        if (battle.IsOver()) return;
        // The opponent's board is refilled after either side's attack, but only an exchange from
        // the player's turn then hands the turn over.
        battle.CheckFillCardOnPoint(wasPlayerTurn, serial);
    });
}

void GameBattle::CheckFillCardOnPoint(bool handOverOnComplete, int64_t serial) {
    platform::Ref<GameBattle> self(this);
    StartRoutine(FillCardGoToBoardEnemy(
        [self, handOverOnComplete, serial](bool) {
            // Only the turn the exchange belonged to is handed over: a refill held up by an
            // Ultimate show-up may end after the opponent's turn has already passed to the player.
            if (!self || !handOverOnComplete || self->IsOver()) return;
            // If the exchange belonged to turn 4 and the refill ends in turn 5, the serials differ
            // and nothing is handed over.
            if (!self->isTurnPlayer || self->turnSerial_ != serial) return;
            if (self->handOverFor_ == self->turnSerial_) return;
            if (self->battleState == EBattleState::ChooseCardGameplay) {
                // The player is still placing cards: the hand-over follows the choice.
                self->pendingEnemyHandOver_ = serial;
                return;
            }
            self->HandOverToEnemy();
        },
        [self] {
            // The routine's second callback decides the battle for the player.
            if (self) self->Decide(EBattleState::Win);
        }));
}

void GameBattle::HandOverToEnemy() {
    // -1 stands for no waiting hand-over. It is cleared first, so the same one is not released
    // twice.
    pendingEnemyHandOver_ = -1;
    PlayBattleSound("battle_opponent_turn");
    SetNewTurn(false);
}

bool GameBattle::HolderHasCards() const { return !Live(listCardUserOnHolder).empty(); }

// Returns false and changes nothing when the battle is over, the holder is empty or the board is
// full. EndTurnD relies on that to try its next case.
bool GameBattle::OfferChoice() {
    if (IsOver() || !HolderHasCards()) return false;
    if (Live(listCardUserOnBoard).size() >= static_cast<size_t>(BattleBoardRule::kBoardSlots)) return false;
    // The state must be ChooseCardGameplay for a tap on an offered card to place it.
    SetState(EBattleState::ChooseCardGameplay);
    MoveCardUserToChoose();
    return true;
}

// Decides how play goes on once the player's board is settled. An empty board leads to a new
// choice or a loss; in the player's turn a waiting hand-over is released or the turn reopened; in
// the opponent's turn the holder is tidied and the player's turn announced.
void GameBattle::CheckTurnUser() {
    if (IsOver()) return;
    if (Live(listCardUserOnBoard).empty()) {
        if (HolderHasCards()) {
            OfferChoice();
        } else {
            Decide(EBattleState::Lose);
        }
        return;
    }
    if (isTurnPlayer) {
        // The choice of the player's turn is done: the waiting hand-over to the opponent goes on.
        if (pendingEnemyHandOver_ == turnSerial_ && handOverFor_ != turnSerial_) {
            HandOverToEnemy();
        } else if (battleState == EBattleState::ChooseCardGameplay) {
            // No hand-over is waiting yet. Leaving the choice state lets CheckFillCardOnPoint hand
            // over by itself when the refill ends.
            SetState(EBattleState::Start);
        }
        return;
    }
    if (handOverFor_ == turnSerial_) return;  // this turn's hand-over is already on its way
    platform::Ref<GameBattle> self(this);
    CardUserGotoHolder([self] {
        // Checked again after the holder motion, since another path may have handed over this turn
        // meanwhile.
        if (!self || self->IsOver() || self->handOverFor_ == self->turnSerial_) return;
        PlayBattleSound("battle_your_turn");
        self->SetNewTurn(true);
    });
}

void GameBattle::CheckTimeFillCooldown() {
    // The opponent's time only passes an open turn: not a decided battle, not the player's turn.
    if (IsOver() || isTurnPlayer) return;
    // None keeps Update from starting an attack while the turn is passed.
    SetState(EBattleState::None);
    HideFillTimeCooldown();
    for (CardBattle* card : Live(listCardEnemyOnBoard)) card->CancelSelectCard();
    for (CardBattle* card : Live(listCardUserOnBoard)) card->CancelSelectCard();
    // The guard above leaves only the opponent's turn, so this flip gives true and the player is
    // next.
    isTurnPlayer = !isTurnPlayer;
    SetNewTurn(isTurnPlayer);
}

void GameBattle::CheckWinLose() {
    const bool userLeft = !Live(listCardUserOnBoard).empty() || !Live(listCardUserOnHolder).empty();
    const bool enemyLeft = !Live(listCardEnemyOnBoard).empty() || !Live(listCardEnemyOnHolder).empty();
    // The player is tested first, so if both sides have run out of cards the result is a loss.
    // Holder cards count as well as board cards.
    if (!userLeft) {
        Decide(EBattleState::Lose);
    } else if (!enemyLeft) {
        Decide(EBattleState::Win);
    }
}

void GameBattle::SetState(EBattleState state) {
    // A decided result is final: later callbacks that set Start or Playing change nothing.
    if (IsOver()) return;
    battleState = state;
}

void GameBattle::Decide(EBattleState result) {
    if (IsOver()) return;
    // The result must be in battleState before EndGame, which reads it to choose between the win
    // and the loss report.
    SetState(result);
    HideFillTimeCooldown();
    EndGame();
}

void GameBattle::SetNewTurn(bool isPlayer) {
    CheckWinLose();
    if (IsOver()) return;
    // Allows one hand-over per turn. In turn 6 the first call stores 6 and later calls return
    // here; StartNewTurn then raises the serial to 7, which opens the way for the next one.
    if (handOverFor_ == turnSerial_) return;
    handOverFor_ = turnSerial_;
    currentCardUser.Reset();
    currentCardEnemy.Reset();
    // A reference, so clearing it below changes the member itself. Each side gets its banner once;
    // its later turns wait 0.25 s instead.
    bool& firstTurn = isPlayer ? isFirstPlayerTurn : isFirstEnemyTurn;
    const bool bannerDue = firstTurn;
    firstTurn = false;
    platform::Ref<GameBattle> self(this);
    // Gives the cards cardMoveDuration to finish moving before the banner or the short wait.
    AfterRealtime(cardMoveDuration, [self, isPlayer, bannerDue] {
        if (!self) return;
        auto next = [self, isPlayer] {
            if (self) self->StartNewTurn(isPlayer);
        };
        if (bannerDue) {
            self->Banner(isPlayer ? 1 : 2, kTurnBannerSeconds, next);
        } else {
            self->AfterRealtime(kNoBannerSeconds, next);
        }
    });
}

void GameBattle::StartNewTurn(bool isPlayer) {
    if (IsOver()) return;
    // Both sides end the round while isTurnPlayer still names the side that has just played.
    for (CardBattle* card : Live(listCardUserOnBoard)) card->OnEndRound();
    for (CardBattle* card : Live(listCardEnemyOnBoard)) card->OnEndRound();
    isTurnPlayer = isPlayer;
    Tolm::CustomDebug::Log(std::string("check_turn_player_") + (isPlayer ? "True" : "False"));
    // Raised before the turn opens: it makes the old turn's late callbacks stale and permits a new
    // hand-over.
    ++turnSerial_;
    SetState(EBattleState::Start);
    // Comes after isTurnPlayer is set, because the timer is filled for that side.
    FillTimeCooldown();
}

void GameBattle::FillTimeCooldown() {
    if (!_timeDownPvp) return;
    _timeDownPvp->ShowTimer();
    _timeDownPvp->FillTimeCooldown(isTurnPlayer);
}

void GameBattle::HideFillTimeCooldown() {
    if (_timeDownPvp) _timeDownPvp->HideFillTimeCooldown();
}

// ---------------------------------------------------------------------------------------------
// Card choices and board lists

CardBattle* GameBattle::GetStrongestCard(const std::vector<CardRef>& listCard) {
    const std::vector<CardBattle*> cards = Live(listCard);
    std::vector<int32_t> damages;
    for (CardBattle* card : cards) damages.push_back(card->CurrentBattleData.Damage);
    const int i = BattleBoardRule::StrongestIndex(damages);
    // The damages were collected in the order of `cards`, so the index fits both lists. With no
    // strongest index the answer is null.
    return i < 0 ? nullptr : cards[static_cast<size_t>(i)];
}

CardBattle* GameBattle::GetWeakestCard(const std::vector<CardRef>& listCard) {
    const std::vector<CardBattle*> cards = Live(listCard);
    std::vector<int32_t> damages;
    for (CardBattle* card : cards) damages.push_back(card->CurrentBattleData.Damage);
    const int i = BattleBoardRule::WeakestIndex(damages);
    return i < 0 ? nullptr : cards[static_cast<size_t>(i)];
}

std::vector<CardBattle*> GameBattle::GetBoardCards(bool playerSide) const {
    return Live(playerSide ? listCardUserOnBoard : listCardEnemyOnBoard);
}

CardBattle* GameBattle::GetCardMinMaxCard(bool isGetEnemy, bool isStrongest) const {
    const std::vector<CardRef>& list = isGetEnemy ? listCardEnemyOnBoard : listCardUserOnBoard;
    return isStrongest ? GetStrongestCard(list) : GetWeakestCard(list);
}

std::vector<CardBattle*> GameBattle::GetCurrentListCardSelected() const {
    return Live(isTurnPlayer ? listCardUserOnBoard : listCardEnemyOnBoard);
}

std::vector<CardBattle*> GameBattle::GetPlayerBoardCards() const { return Live(listCardUserOnBoard); }

void GameBattle::RemoveCardOnBoard(CardBattle* curCard) {
    if (!curCard) return;
    std::vector<CardRef>& list = curCard->isCardUser ? listCardUserOnBoard : listCardEnemyOnBoard;
    // Compares the raw pointer, so the entry is found even if the card is already being destroyed
    // and its Ref would test empty.
    list.erase(std::remove_if(list.begin(), list.end(), [curCard](const CardRef& c) { return c.Unchecked() == curCard; }),
               list.end());
}

// ---------------------------------------------------------------------------------------------
// Helpers

void GameBattle::Banner(int turn, float timeHide, Callback then) {
    if (links.hud) {
        links.hud->ShowNotification2(0.0f, turn, timeHide, std::move(then));
    } else {
        // Without a HUD the callers' chains must still go on, so `then` runs after the time a
        // banner would take: 1.0 s shown gives a wait of 1.25 s.
        AfterRealtime(timeHide + kBannerHideSeconds, std::move(then));
    }
}

void GameBattle::AfterRealtime(float seconds, Callback call) {
    if (call) InvokeRealtime(kInvokeName, seconds, std::move(call));
}

// Returns a separate list in the same order, without empty or destroyed entries. Callers can loop
// over it while the board lists themselves change.
std::vector<CardBattle*> GameBattle::Live(const std::vector<CardRef>& list) {
    std::vector<CardBattle*> out;
    for (const CardRef& card : list) {
        if (card && !platform::IsMissingOrDestroyed(card.Get())) out.push_back(card.Get());
    }
    return out;
}

// Applies the same test as Live, but removes the dead entries from the list itself.
void GameBattle::Prune(std::vector<CardRef>& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const CardRef& c) { return !c || platform::IsMissingOrDestroyed(c.Get()); }),
               list.end());
}
