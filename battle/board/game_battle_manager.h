// Folder battle/board: one tournament battle on the board: the battle manager, the battle controller
// (GameBattle), its cards (CardBattle), slots, turn timer, taps and card motions. Road: the deck
// builder's Fight and the opponent search hand the decks to GameBattleManager, which creates the
// battle and opens the result dialog (battle/screens) when it ends.
//
// GameBattleManager: owns one tournament battle from its creation to its teardown. A scene manager
// (GameBattleManager::Instance()). It keeps the two battle decks, creates the battle scene object
// from its asset address, receives the result, updates the tournament counters, the daily and
// event task progress and the score, logs the battle's analytics, opens the victory or defeat
// dialog and, when that dialog is done, tears the battle down.
//
//   auto* manager = GameBattleManager::Instance();
//   manager->shell = {...};                  // the home shell and kit services (battle_shell_links.h)
//   manager->GetInfoUser();                  // the deck builder: the player's deck settled and saved
//   manager->GetInfoOpponents();             //   and the opponent generated for it
//   manager->CreateBattle();                 // the opponent search: the battle is made and started
//   ... WinBattle() / LoseBattle()           // from the battle's end, or the surrender
//   manager->DestroyBattle();                // the result dialog, when the player leaves it
//
// The road of one battle: CreateBattle sets the time scale to 1, shows the loading overlay, notes
// the start, logs "pvp_start", instantiates the battle object asynchronously, links it and starts
// it (GameBattle::Init), hides the overlay and shows the "pvp" banner. When the battle object
// cannot be made the overlay is hidden, the player is back on the deck builder (the empty battle
// HUD hidden) and told ("The battle could not be loaded. Please try again.") and no battle is
// counted. One result per battle: the first WinBattle or LoseBattle
// counts, later ones (a time-out after the end, a second check) do nothing; a result without a
// created battle does nothing either.
//
// A result: "pvp_win" / "pvp_lose" with "level_id" (the play counter before it advances, four
// digits) and "time_duration" (whole seconds of real time since CreateBattle), then the counters
// (TournamentRule::AfterResult: plays, wins, the loss balance, the play counter, the replay row,
// the score +20 / -5 never below 0), task "2" for "daily_" and "noel_", task "3" on a win (a loss
// clears its progress unless its reward was claimed), the user property "pvp_score", and the
// victory or defeat dialog with all other dialogs hidden.
//
// Random: the opponent generation and each battle's seed draw from rulesRandom, seeded from the
// engine's random source when the manager wakes (SeedRandom for a given sequence).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/seams/battle_shell_links.h"
#include "battle/board/card_catalogue_for_battle.h"
#include "battle/tournament/data_game_battle.h"
#include "battle/seams/i_game_battle_manager.h"
#include "cards/catalogue/card_data_so.h"
#include "framework/singleton_mono.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/routine.h"

class GameBattle;

class GameBattleManager : public Tolm::SingletonMono<GameBattleManager>, public IGameBattleManager {
public:
    using CardPtr = std::shared_ptr<CardDataSO>;

    static constexpr const char* kBattleAddress = "Assets/_Games/_Content/Data/GameCollections/GameBattle.prefab";
    static constexpr const char* kBannerPlacement = "pvp";
    static constexpr const char* kLoadFailedMessage = "The battle could not be loaded. Please try again.";
    static constexpr int32_t kDeckCards = 6;

    std::vector<CardPtr> listCardUserEquipped;  // the player's battle deck as last settled
    std::vector<CardPtr> listCardEnemiesEquip;  // the generated opponent deck
    platform::Ref<GameBattle> gameBattle;       // the live battle, or none
    double timeStartBattle = 0;                 // real time (s) when the current battle was created
    BattleShellLinks shell;
    platform::Random rulesRandom{0};
    // What the last GetInfoOpponents aimed at (none: no row, the opponent deck stayed empty).
    std::optional<bool> lastWantPlayerWin;

    void Awake() override;
    // The live manager when there is one, without making one (for screens going away at the end).
    static GameBattleManager* Live() { return live_.Get(); }
    void SeedRandom(uint32_t seed) { rulesRandom.InitState(static_cast<int>(seed)); }

    // ---- the battle ----
    // Creates and starts a battle (nothing while one is being created or still exists).
    void CreateBattle();
    // True while a battle is being created or its object exists (until DestroyBattle).
    bool HasBattle() const { return creating_ || gameBattle; }
    // The opponent search's hand-over, until the tournament screens exist: settles both decks,
    // shows the battle HUD with all other dialogs hidden and creates the battle.
    void StartTournamentBattle();
    // The battle row of the coming or running battle, or none.
    const DataGameBattle* GetCurrentDataGameBattle() const;
    void WinBattle() override;
    void LoseBattle() override;
    // Counters, task progress and score; called by WinBattle and LoseBattle only.
    void CalculatorScore(bool isWin);
    // Releases the battle (its object goes 1 s of game time later); nothing without one.
    void DestroyBattle();
    // True from CreateBattle until the battle's result has been taken or its load failed.
    bool IsBattleRunning() const { return battleSerial_ > resultSerial_; }
    // The battle whose result was taken last (0: none yet); a result dialog stores its rewards
    // once per result.
    int64_t ResultSerial() const { return resultSerial_; }

    // ---- the decks ----
    void GetInfoUser();
    std::vector<CardPtr> GetTopHighRarityAndStarCards(const std::vector<CardPtr>& cards, size_t numberCard) const;
    void GetInfoOpponents();
    std::vector<CardPtr> ConfigDataEnemy(const std::vector<CardPtr>& equippedCards, bool wantPlayerWin);

    // ---- IGameBattleManager ----
    std::optional<int32_t> GetCurrentDefineWinLose() const override;
    std::vector<CardPtr>& ListCardEnemiesEquip() override { return listCardEnemiesEquip; }

    // The catalogue view the battle cards read.
    CardCatalogueForBattle& Catalogue() { return catalogue_; }

private:
    platform::Routine CreateBattleRoutine();
    void LinkBattle(GameBattle& battle);
    void LoadFailed();
    // The shared start of both results; false when this result does not count.
    bool TakeResult(bool isWin);
    void ShowResultDialog(bool isWin);
    size_t RowCount() const;

    static inline platform::Ref<GameBattleManager> live_;
    CardCatalogueForBattle catalogue_;
    int64_t battleSerial_ = 0;   // battles created
    int64_t resultSerial_ = 0;   // the last battle whose result (or failure) was taken
    bool creating_ = false;
};
