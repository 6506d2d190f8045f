// GameBattleLinks: the services the battle controller reaches outside its own scene object: the
// battle manager, the HUD, the camera rig and the tutorial counter. Whoever creates the battle sets
// them before Init; a missing one is done without (no result report, banners pass on their own
// time, no camera pose, no tutorial).
#pragma once

class IBattleCamera;
class IBattleHud;
class IGameBattleManager;
class ITutPvpCounter;

struct GameBattleLinks {
    IGameBattleManager* manager = nullptr;
    IBattleHud* hud = nullptr;
    IBattleCamera* camera = nullptr;
    ITutPvpCounter* tutPvp = nullptr;
};
