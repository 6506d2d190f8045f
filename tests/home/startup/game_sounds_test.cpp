// The game's sounds in the real main scene: every clip name the code can ask for is registered in
// the list it is played from and has its file in data/audio; a tournament battle, pressed through
// from the hub, plays its clips, its music and its jingle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/effects/battle_sounds.h"
#include "battle/effects/battle_vfx.h"
#include "battle/board/game_battle.h"
#include "battle/board/game_battle_manager.h"
#include "cards/catalogue/e_card_class.h"
#include "framework/audio/audio_manager.h"
#include "home/hub/customize_button.h"
#include "home/daily_login/daily_login_dialog.h"
#include "home/internal/coin_flight.h"
#include "home/hub_battle_fixture.h"
#include "home/main_scene_fixture.h"
#include "minigames/runner/runner_trigger_rule.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "support/source_scan.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSource(CARDGAME_SOURCE_DIR);

bool Shipped(const std::string& clip) { return fs::is_regular_file(kSource / "data" / "audio" / (clip + ".ogg")); }

std::set<std::string> Names(const std::vector<platform::AudioClipRef>& list) {
    std::set<std::string> out;
    for (const auto& clip : list)
        if (clip) out.insert(clip->Name());
    return out;
}

// The names the game's code passes as text literals, by the list the call plays from:
// "effects" (PlayOneShot), "effectCard" (PlayVfxCard), "battle" (PlayBattle and the battle's
// wrappers), "any" (the pack opening's lookup over the lists) and "file" (clips made in code and
// handed to PlayEffect or a channel).
std::map<std::string, std::set<std::string>> LiteralsInCode() {
    std::map<std::string, std::set<std::string>> out;
    out["effects"] = source_scan::LiteralsAfter({"PlayOneShot("});
    out["effectCard"] = source_scan::LiteralsAfter({"PlayVfxCard("});
    out["battle"] = source_scan::LiteralsAfter({"PlayBattle(", "PlayBattleSound(", "Sound("});
    out["any"] = source_scan::LiteralsAfter({"PlayEffect("});
    out["any"].merge(source_scan::Literals([](std::string_view s) {
        return s.starts_with("card_") && (s.ends_with("_flip") || s.ends_with("_appear"));
    }));
    out["file"] = source_scan::LiteralsAfter({"AudioClip::Make("});
    return out;
}

class GameSoundsTest : public MainSceneFixture {};

TEST_F(GameSoundsTest, EveryClipTheCodeCanAskForIsRegisteredAndShipped) {
    LoadMain();
    AudioManager* audio = AudioManager::Instance();
    ASSERT_TRUE(audio && audio->curMusic && audio->curVFX);
    const std::set<std::string> effects = Names(audio->effects), effectCard = Names(audio->effectCard),
                                battle = Names(audio->effectsBattle), attacks = Names(audio->effectsAttackPOs);
    std::set<std::string> anyList = effects;
    anyList.insert(effectCard.begin(), effectCard.end());
    anyList.insert(battle.begin(), battle.end());

    // The registries and the music fields: each clip has its file.
    for (const auto* list : {&effects, &effectCard, &battle, &attacks}) {
        for (const std::string& name : *list) EXPECT_TRUE(Shipped(name)) << "registered, no file: " << name;
    }
    for (const platform::AudioClipRef& music : {audio->mainMusic, audio->cardEvilutionMusic}) {
        ASSERT_TRUE(music);
        EXPECT_TRUE(Shipped(music->Name())) << "music without a file: " << music->Name();
    }

    // The battle's layout: its music and jingles, and every class's sound names, found in the
    // battle list.
    GameBattle* game = engine.Templates().Instantiate<GameBattle>(GameBattleManager::kBattleAddress);
    ASSERT_TRUE(game && game->_battleVFX);
    for (const platform::AudioClipRef& clip : {game->battleMusic, game->battleMusicWin, game->battleMusicLose}) {
        ASSERT_TRUE(clip);
        EXPECT_TRUE(Shipped(clip->Name())) << clip->Name();
    }
    for (int32_t cls = 0; cls < kCardClassCount; ++cls) {
        const SFXClass sounds = game->_battleVFX->GetSFXWithClass(static_cast<ECardClass>(cls));
        for (const std::string& name : {sounds.SFX_Melee_Attack, sounds.SFX_Range_Attack, sounds.SFX_Impact, sounds.SFX_ShowUp}) {
            EXPECT_TRUE(battle.count(name)) << "class " << cls << " asks for " << name;
        }
    }
    for (int i = 1; i <= BattleSounds::kVoiceCount; ++i) {
        EXPECT_TRUE(battle.count(BattleSounds::kVoicePrefix + std::to_string(i)));
    }
    // The runner's creatures, by their index.
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(attacks.count(RunnerSounds::AttackSound(i))) << RunnerSounds::AttackSound(i);

    // Names held in constants, and every literal the code passes.
    for (const char* name : {CustomizeButton::kDefaultClip, DailyLoginDialog::kClaimSound, home::internal::kCoinCollectClip,
                             RunnerSounds::kReceiveStar, RunnerSounds::kBlueFence, RunnerSounds::kRedFence,
                             RunnerSounds::kLevelUp, RunnerSounds::kMonsterAppear, RunnerSounds::kFinish,
                             RunnerSounds::kGameOver}) {
        EXPECT_TRUE(effects.count(name)) << name;
    }
    const auto literals = LiteralsInCode();
    ASSERT_FALSE(literals.at("effects").empty());
    ASSERT_FALSE(literals.at("battle").empty());
    for (const std::string& name : literals.at("effects")) EXPECT_TRUE(effects.count(name)) << "PlayOneShot: " << name;
    for (const std::string& name : literals.at("effectCard")) EXPECT_TRUE(effectCard.count(name)) << "PlayVfxCard: " << name;
    for (const std::string& name : literals.at("battle")) EXPECT_TRUE(battle.count(name)) << "PlayBattle: " << name;
    for (const std::string& name : literals.at("any")) EXPECT_TRUE(anyList.count(name)) << "looked up: " << name;
    for (const std::string& name : literals.at("file")) EXPECT_TRUE(Shipped(name)) << "clip made in code: " << name;
}

class HubBattleSoundsTest : public HubBattleFixture {};

TEST_F(HubBattleSoundsTest, ABattleFromTheHubPlaysItsClipsItsMusicAndItsJingle) {
    auto* audio = &platform::AudioSystem::Current().UseBackend(std::make_unique<platform::RecordingAudioBackend>());
    LoadAsFighter();
    const auto started = [audio](const std::string& clip) {
        const auto clips = audio->StartedClips();
        return std::count(clips.begin(), clips.end(), clip);
    };
    EXPECT_GE(started("music_main"), 1);
    ASSERT_TRUE(OpenTheSearch());
    EXPECT_GE(started("ui_match_appear"), 1);
    bool won = false;
    ASSERT_TRUE(PlayTheBattle(won)) << "the battle did not end";
    Step(10);  // the jingle comes 0.2 s after the end

    EXPECT_GE(started("music_battle"), 1);
    for (const char* clip : {"battle_start_announcer", "battle_card_appear", "card_arrange", "battle_your_turn",
                             "battle_opponent_turn", "battle_card_select", "battle_card_attack"}) {
        EXPECT_GE(started(clip), 1) << clip;
    }
    // A hurt card's voice and its class's impact.
    int voices = 0, impacts = 0;
    for (const std::string& clip : audio->StartedClips()) {
        voices += clip.rfind(BattleSounds::kVoicePrefix, 0) == 0;
        impacts += clip.rfind("battle_class_", 0) == 0 && clip.ends_with("_impact");
    }
    EXPECT_GT(voices, 0);
    EXPECT_GT(impacts, 0);
    EXPECT_EQ(started(won ? "battle_win" : "battle_lose"), 1);
    EXPECT_EQ(started(won ? "battle_lose" : "battle_win"), 0);
    EXPECT_EQ(audio->SoundingCount("music_battle"), 0) << "the music stops when the battle is decided";
}

TEST_F(HubBattleSoundsTest, TheDeckBuildersFightSearchesOnceWithOneJingleAndOneOpponent) {
    auto* audio = &platform::AudioSystem::Current().UseBackend(std::make_unique<platform::RecordingAudioBackend>());
    LoadAsFighter();
    // The search is made by the fight's tap: it is shown, hidden and shown again in that frame.
    ASSERT_EQ(Registered<FindOpponentsPVPDialog>(), nullptr);
    ASSERT_TRUE(OpenTheSearch());
    const std::string drawn = FindOpponentsPVPDialog::CurrentOponentName();
    Step(20);  // the shuffle ends on the opponent drawn
    const auto clips = audio->StartedClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), std::string("ui_match_appear")), 1);
    EXPECT_EQ(FindOpponentsPVPDialog::CurrentOponentName(), drawn);
    FindOpponentsPVPDialog* search = Registered<FindOpponentsPVPDialog>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->_nameOpponent->GetText(), drawn);
}

}  // namespace
