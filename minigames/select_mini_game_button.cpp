/*
 * Turns stored progress into the state of one hub button. SetGame chooses the game, and the texts,
 * the unlock rule, the stored flag and the click all work from it. UpdateUnlock is the main path:
 * it decides the lock anew, then covers the button, uncovers it, or starts the delayed steps of a
 * first unlock. A click depends on the isUnlock it leaves behind, so a button that has not been
 * through UpdateUnlock ignores clicks.
 */
#include "minigames/select_mini_game_button.h"

#include <cctype>

#include "cards/progress/data_manager.h"
#include "cards/progress/tracking_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/enum_utils.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/game_collection_manager.h"
#include "minigames/hub_unlock_rule.h"
#include "minigames/i_mini_game_analytics.h"
#include "minigames/mini_game_display_name.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/mini_game_services.h"
#include "platform/prefs.h"

namespace {

std::string GameName(EMiniGame game) { return std::string(Tolm::Utils::EnumUtils::GetName(game).value_or("")); }

std::string LowerName(EMiniGame game) {
    std::string name = GameName(game);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The level the button's level text shows.
int32_t ShownLevel(EMiniGame game) {
    DataMiniGameManager* data = DataMiniGameManager::Instance();
    switch (game) {
        case EMiniGame::MatchPair: return data->MemCardLevel();
        case EMiniGame::SortPuzzle: return data->SortCardLevel();
        case EMiniGame::JigsawPuzzles: return data->CombineCardLevel();
        case EMiniGame::MatchPuzzle: return data->MatchCardLevel();
        default: return 0;
    }
}

// Levels completed, for _txtSTT1.
int32_t CompletedLevels(EMiniGame game) {
    switch (game) {
        // ShownLevel has no level for TileMatch and returns 0, so the default case would show -1.
        // For the others the current level is not yet completed: level 7 means 6 completed.
        case EMiniGame::TileMatch: return 0;
        case EMiniGame::CardEvolution: return DataMiniGameManager::Instance()->CardEvolutionLevel() - 1;
        default: return ShownLevel(game) - 1;
    }
}

}  // namespace

void SelectMiniGameButton::Awake() {
    if (_btnSelectGame) _btnSelectGame->onClick.AddListener([this] { OnClickMiniGame(); });
}

void SelectMiniGameButton::OnEnable() { RefreshTexts(); }

void SelectMiniGameButton::SetGame(EMiniGame game, int32_t index) {
    _game = game;
    if (_txtNameGame) _txtNameGame->SetText(std::to_string(index + 1) + ". " + std::string(MiniGameDisplayName(game)));
    SetLockAnimation(false);
    const auto& icons = DataMiniGameManager::Instance()->iconMiniGame;
    const auto slot = static_cast<size_t>(game);
    // Icons are looked up by enum value, so their order must follow EMiniGame. A short list or an
    // empty slot leaves the previous icon in place.
    if (iconMinigame && slot < icons.size() && icons[slot]) iconMinigame->SetSprite(icons[slot]);
}

void SelectMiniGameButton::RefreshTexts() {
    if (!txtLevel) return;
    txtLevel->SetText(std::to_string(ShownLevel(_game)));
    if (txtPoint) txtPoint->SetText(std::to_string(DataMiniGameManager::Instance()->GetMiniGamePoint(_game)));
}

void SelectMiniGameButton::UpdateUnlock() {
    DataManager* data = DataManager::Instance();
    isUnlock = HubUnlockRule::IsGameUnlocked(_game, data->CountPlayMiniGame(), data->ScorePVP(),
                                             DataMiniGameManager::Instance()->MiniGameUnlock);
    HideTutorialHand();
    if (_txtSTT1) _txtSTT1->SetText(std::to_string(CompletedLevels(_game)));
    RefreshTexts();
    if (!isUnlock) {
        SetLockCover(true);
        SetInteractable(false);
        SetLockAnimation(false);
        return;
    }
    // This must be tested before the stored flag: PlayFirstUnlock sets that flag at its start, so
    // a second show during the delays would otherwise remove the cover at once.
    if (unlockOpening_) {
        // the animation opens it
    } else if (IsLockPreviewUnlock() != 0) {
        SetLockCover(false);
    } else {
        PlayFirstUnlock();
    }
    SetInteractable(true);
}

void SelectMiniGameButton::PlayFirstUnlock() {
    // Both marks are set before any delay. The stored one makes the animation a one-time event;
    // unlockOpening_ lives in memory and is cleared when the cover goes.
    SetIsLockPreviewUnlock(1);
    unlockOpening_ = true;
    if (hub) {
        if (_game == EMiniGame::MatchPair) hub->ScrollToPos(kMatchPairJump);
        if (_game == EMiniGame::SortPuzzle) hub->ScrollToPos(kSortPuzzleJump);
    }
    InvokeRealtime("UnlockSound", kUnlockSoundDelay, [this] {
        AudioManager::Instance()->PlayOneShot("ui_unlock_new_mode");
        SetLockAnimation(true);
    });
    // Both delays count from this call, not from each other: 1.0 s here and 0.5 s above leave the
    // lock animation half a second to run.
    InvokeRealtime("UnlockOpen", kUnlockOpenDelay, [this] {
        unlockOpening_ = false;
        if (_vfxUnlockLock) _vfxUnlockLock->Play();
        // SetLockCover(false) also hides the border, so it has to run before the border is shown
        // with the hand.
        SetLockCover(false);
        if (tutorial) {
            tutorial->Show();
            if (imgBoder) imgBoder->gameObject().SetActive(true);
        }
        // The carousel may have drawn its Play button before this unlock.
        if (hub) hub->RefreshPlayButton();
    });
}

void SelectMiniGameButton::OnClickMiniGame() {
    if (!isUnlock) return;
    MiniGameServices::Analytics().LogEvent(
        TrackingData::MinigameSelectEventName,
        SdkParams{{TrackingData::GameModeParamName, LowerName(_game)},
                  {TrackingData::TotalNumPlayParamName, std::to_string(DataManager::Instance()->CountPlayMiniGame())}});
    AudioManager::Instance()->PlayOneShot("ui_click");
    GameCollectionManager::Instance()->LoadMiniGame(_game);
}

int32_t SelectMiniGameButton::IsLockPreviewUnlock() const {
    // The key ends in the enum name, so renaming a game would lose its flag and replay the
    // animation. A flag never stored reads as 0.
    return platform::Prefs::GetInt(kLockPreviewKey + GameName(_game), 0);
}

void SelectMiniGameButton::SetIsLockPreviewUnlock(int32_t value) {
    platform::Prefs::SetInt(kLockPreviewKey + GameName(_game), value);
}

void SelectMiniGameButton::SetLockCover(bool shown) {
    if (_lockGame) _lockGame->SetActive(shown);
    if (!shown && imgBoder) imgBoder->gameObject().SetActive(false);
}

void SelectMiniGameButton::SetLockAnimation(bool running) {
    if (_animLock) _animLock->SetEnabled(running);
}

void SelectMiniGameButton::SetInteractable(bool value) {
    if (_btnSelectGame) _btnSelectGame->SetInteractable(value);
}

void SelectMiniGameButton::HideTutorialHand() {
    if (tutorial) tutorial->Hide();
    if (imgBoder) imgBoder->gameObject().SetActive(false);
}

// A copy starts with the references of its source, so a new reference field must be added here as
// well.
void SelectMiniGameButton::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_txtNameGame);
    map.Remap(_txtSTT1);
    map.Remap(_btnSelectGame);
    map.Remap(iconMinigame);
    map.Remap(_lockGame);
    map.Remap(_animLock);
    map.Remap(_vfxUnlockLock);
    map.Remap(tutorial);
    map.Remap(txtPoint);
    map.Remap(txtLevel);
    map.Remap(imgBoder);
    map.Remap(hub);
}
