// IBattleStartUp: what the player progress store starts of the battle subsystem when it is
// created. The battle subsystem implements it (this library cannot name its types) and the
// scene hands it to DataManager::battleStartUp before start-up.
#pragma once

class IBattleStartUp {
public:
    virtual ~IBattleStartUp() = default;
    // GameBattleData::Init on the store's battle data (an empty step today).
    virtual void InitGameBattleData() = 0;
    // RankPanel::InitListTopRank: the run's generated leaderboard top entries; once per run.
    virtual void InitListTopRank() = 0;
};
