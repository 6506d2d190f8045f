/*
 * Takes a tournament battle from deck choice to teardown. Both decks are settled first, then a
 * routine loads the battle object, wires it and starts it, and the battle later reports its win or
 * loss back here. Two serials tie this together: one grows with each battle created, the other
 * catches up when a result or a failed load is taken, so a result counts only while they differ.
 * Scoring reads the counters from DataManager, has TournamentRule compute the new values and
 * writes them back before the result dialog opens.
 */
#include "battle/board/game_battle_manager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/screens/defeat_pvp_dialog.h"
#include "battle/board/game_battle.h"
#include "battle/board/game_battle_data.h"
#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_loading_overlay.h"
#include "battle/screens/ingame_pvp_dialog.h"
#include "battle/tournament/modify_card_dialog.h"
#include "battle/rules/opponent_rule.h"
#include "battle/rules/tournament_rule.h"
#include "battle/screens/victory_pvp_dialog.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"
#include "cards/screens/kit_game_analytics.h"
#include "cards/progress/tracking_data.h"
#include "framework/dialog/dialog_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/templates.h"
#include "platform/time.h"

namespace {

// Falls back to the kit's shared analytics when the shell supplies none, so callers can use the
// result without a null check.
IBattleAnalytics& Analytics(const BattleShellLinks& shell) {
    return shell.analytics ? *shell.analytics : KitGameAnalytics::Shared();
}

// Null when there is no data manager or it holds no card data; the deck methods below test for
// that before using it.
CardDataManager* Cards() {
    DataManager* data = DataManager::Instance();
    return data ? data->cardData : nullptr;
}

}  // namespace

void GameBattleManager::Awake() {
    live_ = this;
    // The draw is never negative, so it passes through uint32_t and back to int in SeedRandom
    // unchanged.
    SeedRandom(static_cast<uint32_t>(platform::Engine::Current().Random().Range(0, std::numeric_limits<int>::max())));
}

// ---------------------------------------------------------------------------------------------
// The battle

void GameBattleManager::CreateBattle() {
    // One battle at a time: a second start (a pending start of a search left early, then a new
    // fight) while one loads or lives would put two battles on the board.
    if (HasBattle()) return;
    platform::Time::SetTimeScale(1.0f);
    // Set before the routine starts, because gameBattle stays empty until the load ends. Without
    // it a second call during the load would pass the HasBattle check.
    creating_ = true;
    StartRoutine(CreateBattleRoutine());
}

// The order matters. The opponent is generated from listCardUserEquipped, so the player's deck
// comes first, and the HUD dialog has to be open before the battle is linked, since LinkBattle may
// look for it among the open dialogs.
void GameBattleManager::StartTournamentBattle() {
    GetInfoUser();
    GetInfoOpponents();
    if (Tolm::DialogManager::Instance()) Tolm::DialogManager::Show<IngamePVPDialog>(true);
    CreateBattle();
}

platform::Routine GameBattleManager::CreateBattleRoutine() {
    if (shell.overlay) shell.overlay->ShowLongLoading();
    timeStartBattle = platform::Time::UnscaledTimeAsDouble();
    // From here IsBattleRunning is true, even while the object is still loading. With serials 3
    // and 2 a battle is open; taking its result or failing its load sets the second to 3 and
    // closes it.
    ++battleSerial_;
    DataManager* data = DataManager::Instance();
    Analytics(shell).LogEvent("pvp_start",
                              SdkParams{{TrackingData::LevelIdParamName,
                                         TrackingData::GetStrLevelId(data->CountTimePlayBattlePVP())}});

    // The load callback and this routine share the holder, so it stays valid whichever of them is
    // finished first. The Ref inside reads as null if the object is destroyed meanwhile.
    auto made = std::make_shared<platform::Ref<platform::GameObject>>();
    platform::AsyncOperation load = platform::Engine::Current().Templates().InstantiateAsync(
        kBattleAddress, nullptr, [made](platform::GameObject* root) { *made = root; });
    co_yield load;
    // Cleared on both outcomes. After a failure HasBattle is then false and the player can start
    // again; on success gameBattle takes over below without another suspension in between.
    creating_ = false;
    GameBattle* battle = *made ? (*made)->GetComponent<GameBattle>() : nullptr;
    if (!battle) {
        // An object that loaded but carries no GameBattle is given back here, since nothing else
        // keeps a reference to it.
        if (*made) platform::Engine::Current().Templates().ReleaseInstance(made->Get());
        LoadFailed();
        co_return;
    }
    // Stored before Init, so a call back into the manager during Init already finds the battle.
    // The links must also be in place by then.
    gameBattle = battle;
    LinkBattle(*battle);
    battle->Init();
    if (shell.overlay) {
        // The overlay may finish after this manager is gone, so the callback holds a Ref and tests
        // it instead of capturing this.
        platform::Ref<GameBattleManager> self(this);
        shell.overlay->HideLoading([self] {
            if (self && self->shell.ads) self->shell.ads->ShowBanner(kBannerPlacement);
        });
    } else if (shell.ads) {
        shell.ads->ShowBanner(kBannerPlacement);
    }
}

void GameBattleManager::LinkBattle(GameBattle& battle) {
    IBattleHud* hud = shell.hud;
    // Without a HUD from the shell, the open in-game dialog serves as one. If several are open the
    // last in the list is taken; if none is, hud stays null.
    if (!hud && Tolm::DialogManager::Instance()) {
        for (const platform::Ref<Tolm::Dialog>& dialog : Tolm::DialogManager::Instance()->Dialogs) {
            if (auto* ingame = dynamic_cast<IngamePVPDialog*>(dialog.Get())) hud = ingame;
        }
    }
    battle.links = GameBattleLinks{this, hud, shell.camera, shell.tutPvp};
    // The battle gets a pointer to this manager's own member, so the manager has to outlive the
    // battle's use of it.
    battle.cardLinks.catalogue = &catalogue_;
    battle.cardLinks.camera = shell.shake;
    // Drawn from the same sequence as the opponent generation, so a fixed SeedRandom repeats the
    // battle seeds too. Adding or removing a draw anywhere shifts the ones that follow.
    battle.SeedRandom(static_cast<uint32_t>(rulesRandom.Range(0, std::numeric_limits<int>::max())));
}

void GameBattleManager::LoadFailed() {
    // No battle is counted: the counters, the score and the analytics results stay as they were.
    resultSerial_ = battleSerial_;
    platform::Log::Error(std::string("GameBattleManager: the battle object could not be made from '") + kBattleAddress +
                         "'");
    // Kept as a callback so the message comes up once the overlay is done. It captures nothing and
    // so does not depend on this manager still existing.
    auto tell = [] {
        Tolm::DialogManager* dialogs = Tolm::DialogManager::Instance();
        if (!dialogs) return;
        const platform::Templates& templates = platform::Engine::Current().Templates();
        // Back to the deck builder: the battle HUD has no battle to show.
        const bool deckBuilder =
            std::any_of(dialogs->Dialogs.begin(), dialogs->Dialogs.end(),
                        [](const platform::Ref<Tolm::Dialog>& d) { return dynamic_cast<ModifyCardDialog*>(d.Get()); }) ||
            templates.Has(std::string(Tolm::DialogManager::kDialogFolder) + platform::ShortTypeName<ModifyCardDialog>());
        // Shown only if the deck builder is already open or its template exists; the flag hides
        // the other dialogs, the battle HUD among them.
        if (deckBuilder) Tolm::DialogManager::Show<ModifyCardDialog>(true);
        if (templates.Has(Tolm::DialogManager::kNotificationPath)) Tolm::DialogManager::ShowNotification(kLoadFailedMessage);
    };
    if (shell.overlay) {
        shell.overlay->HideLoading(tell);
    } else {
        tell();
    }
}

// Null when the data manager, its battle data or the loaded asset is absent. Otherwise
// TournamentRule picks the row from the play counter and the replay row.
const DataGameBattle* GameBattleManager::GetCurrentDataGameBattle() const {
    DataManager* data = DataManager::Instance();
    const ConfigGameBattleSOExcel* config = data && data->gameBattleData ? data->gameBattleData->GetConfig() : nullptr;
    if (!config) return nullptr;
    return TournamentRule::RowOf(config->dataGameBattles, data->CountTimePlayBattlePVP(), data->CurrLevelBattlePVP());
}

size_t GameBattleManager::RowCount() const {
    DataManager* data = DataManager::Instance();
    const ConfigGameBattleSOExcel* config = data && data->gameBattleData ? data->gameBattleData->GetConfig() : nullptr;
    return config ? config->dataGameBattles.size() : 0;
}

// An empty result means there is no row, which keeps it apart from a row whose value happens to be
// 0.
std::optional<int32_t> GameBattleManager::GetCurrentDefineWinLose() const {
    const DataGameBattle* row = GetCurrentDataGameBattle();
    return row ? std::optional<int32_t>(row->DefineWinLose) : std::nullopt;
}

bool GameBattleManager::TakeResult(bool isWin) {
    if (!IsBattleRunning()) return false;  // none made, already decided, or its load failed
    // Closes the battle before the calls below, so a second report arriving during them is turned
    // away by the check above.
    resultSerial_ = battleSerial_;
    platform::Time::SetTimeScale(1.0f);
    DataManager* data = DataManager::Instance();
    const int32_t duration = TournamentRule::DurationSeconds(timeStartBattle, platform::Time::UnscaledTimeAsDouble());
    // Has to run before CalculatorScore, which advances the play counter; afterwards the event
    // would carry the next battle's level.
    Analytics(shell).LogEvent(isWin ? "pvp_win" : "pvp_lose",
                              SdkParams{{TrackingData::LevelIdParamName,
                                         TrackingData::GetStrLevelId(data->CountTimePlayBattlePVP())},
                                        {TrackingData::TimeDurationParamName, std::to_string(duration)}});
    return true;
}

void GameBattleManager::WinBattle() {
    if (!TakeResult(true)) return;
    // The score, the counters and the rewards the dialog stores as it shows: one commit.
    platform::PrefsTransaction result;
    CalculatorScore(true);
    ShowResultDialog(true);
}

void GameBattleManager::LoseBattle() {
    if (!TakeResult(false)) return;
    // Must be declared before the scoring and live to the end of the function, so the dialog's
    // writes while it opens join the same commit.
    platform::PrefsTransaction result;
    CalculatorScore(false);
    ShowResultDialog(false);
}

void GameBattleManager::CalculatorScore(bool isWin) {
    using E = Const::Event;
    DataManager* data = DataManager::Instance();
    // The values are matched to the struct's fields by position, so their order here must follow
    // its declaration.
    TournamentCounters c{data->CountTimePlayBattlePVP(), data->CurrLevelBattlePVP(), data->CountLosePvp(),
                         data->ScorePVP(),             data->CountWinPVP(),        data->CountPlayPVP()};
    c = TournamentRule::AfterResult(c, isWin, RowCount());
    data->SetCountWinPVP(c.wins);
    data->SetCountLosePvp(c.countLose);
    data->SetCountPlayPVP(c.plays);
    data->SetEventTaskProgress(E::Task_PlayPvp, E::Daily);
    data->SetEventTaskProgress(E::Task_PlayPvp, E::Noel);
    for (const char* event : {E::Daily, E::Noel}) {
        if (isWin) {
            data->SetEventTaskProgress(E::Task_StreakPvp, event);
        } else if (!data->CheckTaskRewardClaimed(E::Task_StreakPvp, event)) {
            // The key is the event, TaskProgress and the task joined in that order; a change to
            // how the progress store names its keys has to be made here too.
            platform::Prefs::DeleteKey(std::string(event) + E::TaskProgress + E::Task_StreakPvp);
        }
    }
    data->SetCountTimePlayBattlePVP(c.countTimePlay);
    data->SetCurrLevelBattlePVP(c.currLevel);
    data->SetScorePVP(c.score);
    Analytics(shell).SetProperty("pvp_score", std::to_string(c.score));
}

void GameBattleManager::ShowResultDialog(bool isWin) {
    if (!Tolm::DialogManager::Instance()) return;
    if (isWin) {
        Tolm::DialogManager::Show<VictoryPVPDialog>(true);
    } else {
        Tolm::DialogManager::Show<DefeatPVPDialog>(true);
    }
}

// Destroyed needs the reference, so it comes before Reset. Afterwards HasBattle is false and a new
// battle may start, even though the old object lingers briefly.
void GameBattleManager::DestroyBattle() {
    if (!gameBattle) return;
    gameBattle->Destroyed();
    gameBattle.Reset();
}

// ---------------------------------------------------------------------------------------------
// The decks

std::vector<GameBattleManager::CardPtr> GameBattleManager::GetTopHighRarityAndStarCards(const std::vector<CardPtr>& cards,
                                                                                       size_t numberCard) const {
    // Without card data the ranking gets an empty rarity table; otherwise the span views the
    // service's list without copying it.
    CardDataManager* service = Cards();
    return OpponentRule::TopHighRarityAndStar(cards, numberCard,
                                              service ? std::span<const RarityStarCardUnpack>(service->ListRarityStarCardUnpack)
                                                      : std::span<const RarityStarCardUnpack>());
}

void GameBattleManager::GetInfoUser() {
    CardDataManager* cards = Cards();
    if (!cards) return;
    std::optional<std::vector<CardPtr>> saved = cards->GetListCardUseOnBattleMode();
    if (saved && !saved->empty()) {
        listCardUserEquipped = std::move(*saved);
    } else {
        listCardUserEquipped = GetTopHighRarityAndStarCards(cards->ListCardsUnlock, kDeckCards);
    }
    // Saved in both cases, so a deck chosen by the fallback is stored as the player's own and can
    // be found next time.
    cards->SaveListCardUseOnBattleMode(listCardUserEquipped);
}

void GameBattleManager::GetInfoOpponents() {
    // Cleared before the row check, so a missing row leaves an empty deck and not the previous
    // opponent's.
    listCardEnemiesEquip.clear();
    lastWantPlayerWin.reset();
    const DataGameBattle* row = GetCurrentDataGameBattle();
    if (!row) return;
    // DataManager needs no null check here, because a row can only have come from a live one.
    const bool wantPlayerWin = OpponentRule::WantPlayerWin(DataManager::Instance()->CountLosePvp(), row->DefineWinLose,
                                                           rulesRandom);
    lastWantPlayerWin = wantPlayerWin;
    listCardEnemiesEquip = ConfigDataEnemy(listCardUserEquipped, wantPlayerWin);
}

std::vector<GameBattleManager::CardPtr> GameBattleManager::ConfigDataEnemy(const std::vector<CardPtr>& equippedCards,
                                                                          bool wantPlayerWin) {
    CardDataManager* cards = Cards();
    // Without card data or base stats the opponent deck is empty. Past this check the data manager
    // is known to exist, as Cards() got its result from it.
    if (!cards || !cards->dataCardStatsSO) return {};
    return OpponentRule::ConfigDataEnemy(equippedCards, cards->dataCardStatsSO->DataStatsBase, wantPlayerWin,
                                         DataManager::Instance()->CountLosePvp(), cards->ListRarityStarCardUnpack,
                                         rulesRandom);
}
