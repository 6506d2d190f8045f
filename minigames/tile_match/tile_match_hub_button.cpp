/*
 * Subscribes the hub button in Awake and, on a tap, reports the choice and prepares sound and
 * banner before the puzzle's scene is opened.
 */
#include "minigames/tile_match/tile_match_hub_button.h"

#include <string>

#include "cards/progress/data_manager.h"
#include "cards/progress/tracking_data.h"
#include "framework/audio/audio_manager.h"
#include "minigames/i_mini_game_ads.h"
#include "minigames/i_mini_game_analytics.h"
#include "minigames/mini_game_services.h"
#include "minigames/tile_match/tile_match_scene.h"
#include "platform/clone_map.h"

void TileMatchHubButton::Awake() {
    // The listener captures this, so the component has to live as long as the button can call it.
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void TileMatchHubButton::OnClick() {
    // The play count is optional: without a DataManager the event goes out with "0" and the puzzle
    // still opens.
    const DataManager* data = DataManager::Find();
    MiniGameServices::Analytics().LogEvent(TrackingData::MinigameSelectEventName,
                                           SdkParams{{TrackingData::GameModeParamName, "tilematch"},
                                                     {TrackingData::TotalNumPlayParamName,
                                                      std::to_string(data ? data->CountPlayMiniGame() : 0)}});
    AudioManager::Instance()->PlayOneShot("ui_click");
    // The puzzle's scene lays its buttons out to the bottom edge: no banner over them.
    MiniGameServices::Ads().HideBanner();
    // Last on purpose: the steps above belong to the hub and are done before the scene change is
    // asked for.
    TileMatchScene::Open();
}

void TileMatchHubButton::RemapReferences(const platform::CloneMap& map) { map.Remap(button); }
