/*
 * Brings up the main scene: country code, music, canvas scaling, first screen and currency
 * counters. GameManager's Start begins the music and then calls HUDManager's Init, which needs a
 * dialog manager before it can show a screen. Init picks between the card box and the home screen
 * from gold, minigames played and a level setting, then opens the counters.
 */
#include "home/app/game_manager.h"

#include <cctype>

#include "battle/leaderboard/my_rank_data.h"
#include "cards/progress/data_manager.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/progress/res_data.h"
#include "framework/audio/audio_manager.h"
#include "home/hub/first_screen.h"
#include "home/hub/home_ui.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/device_info.h"
#include "platform/services/reachability.h"
#include "platform/time.h"
#include "services/utils/sdk_screen_utils.h"

void GameManager::ChangeState(EGameState state) {
    if (state == currentGameState) return;
    // Both fields change together; the check above reads currentGameState while GetGameState
    // returns gameState.
    gameState = currentGameState = state;
}

bool GameManager::CheckConection() {
    return platform::Reachability::Current() != platform::NetworkReachability::None;
}

std::string GameManager::CountryCodeOf(const std::string& cultureName) {
    // The region is the last part of the name made of two letters ("zh-Hans-CN" -> "CN").
    std::size_t start = cultureName.size();
    // Walks the parts from the end. "en-US-POSIX" rejects "POSIX" for its length, then accepts
    // "US" and returns "us".
    while (start > 0) {
        const std::size_t dash = cultureName.rfind('-', start - 1);
        const std::string part = cultureName.substr(dash == std::string::npos ? 0 : dash + 1,
                                                    start - (dash == std::string::npos ? 0 : dash + 1));
        // A part with no dash before it is the language, so plain "fr" falls through to the
        // default. The casts keep negative char values out of isalpha, where they are undefined.
        if (dash != std::string::npos && part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) &&
            std::isalpha(static_cast<unsigned char>(part[1]))) {
            return {static_cast<char>(std::tolower(static_cast<unsigned char>(part[0]))),
                    static_cast<char>(std::tolower(static_cast<unsigned char>(part[1])))};
        }
        if (dash == std::string::npos) break;
        start = dash;
    }
    return "us";
}

std::string GameManager::GetCountryCode() { return CountryCodeOf(platform::DeviceInfo::CultureName()); }

void GameManager::Awake() {
    // A code already stored is kept, even if the device's region has changed since.
    if (MyRankData::countryCode().empty()) MyRankData::SetCountryCode(GetCountryCode());
}

void GameManager::Start() {
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(audio->mainMusic, kMainMusicVolume);
    HUDManager::Instance()->Init();
}

void HUDManager::Awake() { SetMatchCanvas(SdkScreenUtils::IsTablet()); }

void HUDManager::SetMatchCanvas(bool matchHeight) {
    // Awake runs this before Init has had a chance to fill Dialog, hence the fallback to the
    // singleton.
    Tolm::DialogManager* dialogs = Dialog ? Dialog.Get() : Tolm::DialogManager::Instance();
    if (!dialogs) return;
    if (auto* scaler = dialogs->gameObject().GetComponent<platform::ui::CanvasScaler>()) {
        // 1 scales the canvas by screen height, 0 by width.
        scaler->matchWidthOrHeight = matchHeight ? 1.0f : 0.0f;
    }
}

void HUDManager::Init() {
    if (!Dialog) Dialog = platform::Engine::Current().FindObjectOfType<Tolm::DialogManager>();
    if (!Dialog) {
        platform::Log::Error("HUDManager: the scene has no dialog manager; no first screen is shown");
        return;
    }
    // Setup comes before the first Show call below.
    Dialog->Setup();
    const DataManager* data = DataManager::Find();
    // Without a DataManager the player counts as having played no minigames.
    const int32_t played = data ? data->CountPlayMiniGame() : 0;
    if (ChooseFirstScreen(ResData::Gold(), played, DataManager::LevelBackToMain) == FirstScreen::CardBox) {
        IngameCardBoxDialog* box = Tolm::DialogManager::Show<IngameCardBoxDialog>(true);
        box->ShowCardBox();
        box->ShowOnlyButtonMinigame();
        // The callback is optional, and calling an empty std::function throws.
        if (activeHomeRoom) activeHomeRoom(true);
    } else {
        Tolm::DialogManager::Show<HomeUI>(false);
    }
    // The reference is kept so the amount can be set once both counters are open; it shows
    // GoldVisualUI, while the screen choice above used Gold.
    _goldUI = Tolm::DialogManager::Show<GoldUI>(false);
    Tolm::DialogManager::Show<GemUI>(false);
    _goldUI->UpdateUI(ResData::GoldVisualUI());
}

void TargetFPS::Start() { platform::Time::SetTargetFrameRate(60); }
