// GameManager, HUDManager, TargetFPS and RewardManager: the main scene's small app managers.
//
// GameManager (scene singleton): on creation stores the country code when none is stored (the
// leaderboard's "country_code"); on start plays the main music and lets the HUD open the first
// screen. HUDManager (scene singleton): on creation sets the canvas's width/height match (1 on
// tablets); Init finds the scene's dialog manager, shows the first screen (ChooseFirstScreen) and
// the gold and gem counters. TargetFPS asks for 60 frames per second when it starts.
//
//   GameManager::CheckConection();      // any internet reachability
//   HUDManager::Instance()->Init();
#pragma once

#include <functional>
#include <string>

#include "framework/dialog/dialog_manager.h"
#include "framework/singleton_mono.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "platform/audio/audio_clip.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/canvas_scaler.h"

enum class EGameState { MainMenu = 0, GamePlay = 1, GameOver = 2, Pause = 3, Win = 4 };

class GameManager : public Tolm::SingletonMono<GameManager> {
public:
    // The leaderboard's stored country code (MyRankData::countryCode).
    static constexpr float kMainMusicVolume = 0.5f;

    EGameState gameState = EGameState::MainMenu;
    EGameState currentGameState = EGameState::MainMenu;
    // Whether the card store and the pack screens return home when they close.
    bool isBackHome = true;
    int level = 1;

    void ChangeState(EGameState state);
    EGameState GetGameState() const { return gameState; }
    // True when the device reports any internet reachability.
    static bool CheckConection();
    // The two-letter region of the device's culture in lower case ("en-GB" -> "gb"); "us" when
    // there is none.
    static std::string GetCountryCode();
    // The same for a culture name.
    static std::string CountryCodeOf(const std::string& cultureName);

    void Awake() override;
    void Start() override;
};

class HUDManager : public Tolm::SingletonMono<HUDManager> {
public:
    // ---- scene data ----
    platform::Ref<Tolm::DialogManager> Dialog;
    // Run after the card box opened as the first screen: shows the home's 3D collection room.
    std::function<void(bool)> activeHomeRoom;

    // The counters shown at start.
    platform::Ref<GoldUI> _goldUI;
    platform::Ref<GemUI> _gemUI;

    void Awake() override;
    // The first screen and the counters.
    void Init();
    // The width/height match of the dialog manager's canvas scaler.
    void SetMatchCanvas(bool matchHeight);
};

class TargetFPS : public platform::Component {
public:
    void Start() override;
};

class RewardManager : public Tolm::SingletonMono<RewardManager> {};
