// The shipped sounds: every clip the game plays by name has a file in data/audio that the desktop
// audio backend reads, and every file there decodes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdl/sdl_audio_backend.h"

namespace {

// The build supplies the source directory, so the sounds are read from the source tree and not
// from the working directory.
const std::filesystem::path kAudio = std::filesystem::path(CARDGAME_SOURCE_DIR) / "data" / "audio";

TEST(ShippedSoundsTest, EveryNamedClipHasASoundAndEveryFileDecodes) {
    // Has to come before the backend is created, because SDL picks its driver when audio starts.
    // The last argument replaces a value already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<platform::AudioBackend> backend = platform::SdlAudioBackend::Create(kAudio);
    // The cast gives null both when no backend was made and when it is of another kind; the test
    // is then skipped. The pointer does not own the backend, which must stay alive in the variable
    // above.
    auto* sdl = dynamic_cast<platform::SdlAudioBackend*>(backend.get());
    if (!sdl) GTEST_SKIP() << "no dummy audio driver in this SDL build";
    // The clips the code and the scenes name (AudioManager's four lists, the music).
    for (const char* clip :
         {"ui_click", "ui_confirm", "ui_click_purchase", "ui_shop_claim", "ui_slide_card", "ui_gacha_tick",
          "ui_gacha_result", "ui_match_appear", "ui_popup_tournament", "ui_unlock_new_mode", "coin_collect_appear",
          "CoinsAdd", "pack_buy", "pack_open", "pack_open_special", "card_epic_appear", "spin_wheel",
          "spin_wheel_prize_normal", "spin_wheel_prize_special", "minigame_win_firework", "minigame_jigsaw_complete",
          "minigame_sort_card_explode", "minigame_runner_monster_appear", "minigame_runner_card_level_up",
          "minigame_runner_blue_fence", "minigame_runner_red_fence", "minigame_runner_receive_star",
          "minigame_runner_finish", "Game Over", "card_normal_flip", "card_rare_flip", "card_common_flip",
          "card_unique_flip", "card_epic_flip", "card_legendary_flip", "card_legendary_appear", "card_ultimate_flip",
          "card_ultimate_appear", "battle_start_announcer", "battle_your_turn", "battle_opponent_turn",
          "battle_card_appear", "card_arrange", "battle_card_select", "battle_card_attack",
          "battle_card_counterattack", "battle_card_voice_attack_1", "battle_card_voice_attack_2",
          "battle_card_voice_attack_3", "battle_card_buff_single", "battle_card_buff_all",
          "battle_card_debuff_single", "battle_card_debuff_all", "battle_card_monster_appear",
          "battle_class_Fushion_impact", "battle_class_Water2_showup", "battle_win", "battle_lose", "music_main",
          "music_battle", "music_minigame"}) {
        // Names must match the file names without their extension, spaces and capitals included.
        // The check does not stop the loop, so one run lists all the missing clips. The list is
        // kept by hand: a newly named clip has to be added to it.
        EXPECT_TRUE(sdl->HasSound(clip)) << clip;
    }
    int files = 0;
    // Looks at this one folder without its subfolders, and throws if the folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(kAudio)) {
        if (entry.path().extension() != ".ogg") continue;
        ++files;
        // The file name without its extension is the clip name, so ui_click.ogg is looked up as
        // ui_click.
        EXPECT_TRUE(sdl->HasSound(entry.path().stem().string())) << entry.path() << " does not decode";
    }
    EXPECT_GT(files, 0);
}

}  // namespace
