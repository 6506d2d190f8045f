// The audio service over the recording backend: the stored switches, clip lookup by name, the
// shared pitch of the effects channel and the music channel's rules.

#include "framework/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/transform.h"

namespace {

using platform::AudioClip;
using platform::AudioClipRef;
using platform::RecordingAudioBackend;
using Clips = std::vector<std::string>;

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recording backend is put in before the channels exist, so it hears them from their
        // first sound. The audio system takes ownership and the fixture only keeps a pointer.
        audio = &platform::AudioSystem::Current().UseBackend(std::make_unique<RecordingAudioBackend>());
        platform::GameObject* root = platform::GameObject::Create("AudioManager");
        platform::GameObject* music = platform::GameObject::Create("Music");
        platform::GameObject* vfx = platform::GameObject::Create("VFX");
        music->transform().SetParent(&root->transform());
        vfx->transform().SetParent(&root->transform());
        manager = root->AddComponent<AudioManager>();
        manager->curMusic = music->AddComponent<platform::AudioChannel>();
        // Differs from the 0.5 that the music test passes to PlayMusic, so the volume of the voice
        // tells which of the two was used.
        manager->curMusic->SetVolume(0.6f);
        manager->curVFX = vfx->AddComponent<platform::AudioChannel>();
        manager->mainMusic = AudioClip::Make("main_music", 30.0f);
        // Two clips share the name ui_click, 0.1 s long and 5 s long. The length later tells which
        // one a lookup by name picked, so their order matters.
        manager->effects = {click, AudioClip::Make("ui_click", 5.0f), AudioClip::Make("pack_open", 1.0f)};
        manager->effectCard = {AudioClip::Make("card_rare_flip", 1.0f)};
        manager->effectsBattle = {battleTurn};
        manager->effectsAttackPOs = {AudioClip::Make("wolf_attack", 1.0f)};
    }

    // Settings of the live voice of `clip` (the one started last).
    platform::VoiceSettings LiveSettings(const std::string& clip) const {
        // Without a live voice of that clip the result is a default VoiceSettings and not an
        // error.
        platform::VoiceSettings found;
        for (const auto& [id, voice] : audio->Voices())
            if (voice.clip == clip) found = voice.settings;
        return found;
    }

    platform::Engine engine;
    RecordingAudioBackend* audio = nullptr;
    AudioManager* manager = nullptr;
    AudioClipRef click = AudioClip::Make("ui_click", 0.1f);
    AudioClipRef battleTurn = AudioClip::Make("battle_your_turn", 2.0f);
};

TEST_F(AudioManagerTest, EffectsSwitchedOffInTheStorePlayNothing) {
    // Written straight to the store and not through the manager, so the play calls must follow the
    // stored value and not a state set by MuteSound.
    platform::Prefs::SetInt("SFXVolume", 0);
    manager->PlayOneShot("ui_click");
    manager->PlayVfxCard("card_rare_flip");
    manager->PlayOneShotBattle("wolf_attack");
    manager->PlayBattle("battle_your_turn");
    manager->PlayEffect(click);
    manager->StartRoutine(manager->IEPlayOneShot("ui_click", 0.1f));
    // Half a second outlasts the routine's 0.1 s delay, so a late start would show in the list
    // too.
    for (int i = 0; i < 5; ++i) engine.Step(0.1);
    EXPECT_TRUE(audio->StartedClips().empty());

    platform::Prefs::SetInt("SFXVolume", 7);  // any value but 0 is on
    manager->PlayVfxCard("card_rare_flip");
    EXPECT_EQ(audio->StartedClips(), Clips{"card_rare_flip"});
}

TEST_F(AudioManagerTest, TheFirstClipOfANameIsPlayedAndUnknownNamesPlayNothing) {
    manager->PlayOneShot("ui_click");
    manager->PlayOneShot("UI_Click");  // case-sensitive
    manager->PlayBattle("ui_click");   // not in the battle list
    EXPECT_EQ(audio->StartedClips(), Clips{"ui_click"});
    engine.Step(0.2);
    // The 0.1 s clip has ended: the 5 s clip of the same name was not the one played.
    EXPECT_EQ(audio->SoundingCount("ui_click"), 0);
}

TEST_F(AudioManagerTest, ThePitchOfAOneShotCarriesOverToLaterEffects) {
    // The pitch is set on the effects channel, which these calls share. PlayBattle and PlayEffect
    // leave it alone, so they play at 1.1 until another one-shot sets it.
    manager->PlayOneShot("pack_open", 1.0f, 1.1f);
    EXPECT_FLOAT_EQ(LiveSettings("pack_open").pitch, 1.1f);  // the clip just started follows too
    manager->PlayBattle("battle_your_turn");
    EXPECT_FLOAT_EQ(LiveSettings("battle_your_turn").pitch, 1.1f);
    manager->PlayEffect(click, 0.5f);
    EXPECT_FLOAT_EQ(manager->curVFX->Pitch(), 1.1f);
    // A one-shot called without a pitch puts the channel back to 1.0, and the battle clip that is
    // still sounding changes with it.
    manager->PlayOneShot("ui_click");
    EXPECT_FLOAT_EQ(manager->curVFX->Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(LiveSettings("battle_your_turn").pitch, 1.0f);
    // A name without a clip leaves the pitch alone.
    manager->PlayOneShot("missing", 1.0f, 0.9f);
    EXPECT_FLOAT_EQ(manager->curVFX->Pitch(), 1.0f);
}

TEST_F(AudioManagerTest, MusicLoopsAtTheChannelsOwnVolume) {
    // The 0.5 given here doesn't reach the voice, which sounds at the channel's own 0.6.
    manager->PlayMusic(manager->mainMusic, 0.5f);
    EXPECT_TRUE(manager->curMusic->IsPlaying());
    EXPECT_TRUE(manager->curMusic->Loop());
    EXPECT_FLOAT_EQ(LiveSettings("main_music").volume, 0.6f);

    manager->PlayMusic(nullptr);  // stops and starts nothing
    EXPECT_FALSE(manager->curMusic->IsPlaying());
    EXPECT_EQ(audio->SoundingCount("main_music"), 0);
}

TEST_F(AudioManagerTest, MusicSetWhileOffStartsWhenUnmuted) {
    manager->MuteMusic(true);
    EXPECT_EQ(platform::Prefs::GetInt("MusicVolume", 1), 0);
    // While music is off the clip is still handed to the channel but not started, which gives the
    // later unmute something to play.
    manager->PlayMusic(manager->mainMusic);
    EXPECT_FALSE(manager->curMusic->IsPlaying());
    EXPECT_EQ(manager->curMusic->Clip(), manager->mainMusic);
    manager->MuteMusic(false);
    EXPECT_TRUE(manager->curMusic->IsPlaying());

    // Moves the playing time off zero, so the zero read further down proves a restart.
    engine.Step(1.0);
    manager->MuteMusic(true);  // pauses
    EXPECT_TRUE(manager->curMusic->IsPaused());
    manager->MuteMusic(false);  // resumes, then plays from the beginning
    EXPECT_FLOAT_EQ(manager->curMusic->Time(), 0.0f);
    EXPECT_TRUE(manager->curMusic->IsPlaying());
}

TEST_F(AudioManagerTest, MutingSoundStoresTheSwitchAndCutsEffectsInProgress) {
    manager->PlayBattle("battle_your_turn");
    ASSERT_EQ(audio->SoundingCount("battle_your_turn"), 1);
    // No time has been stepped, so the 2 s clip cannot have ended by itself: a count of 0 means it
    // was cut.
    manager->MuteSound(true);
    EXPECT_EQ(platform::Prefs::GetInt("SFXVolume", 1), 0);
    EXPECT_EQ(audio->SoundingCount("battle_your_turn"), 0);
    manager->MuteSound(false);
    EXPECT_EQ(AudioManager::SFX(), 1);
    EXPECT_TRUE(audio->Voices().empty());  // the effects channel has no clip of its own
}

TEST_F(AudioManagerTest, TheDelayedOneShotWaitsGameTime) {
    // The delay is 0.25 s. Two steps make 0.2 s and nothing sounds; the third makes 0.3 s and the
    // clip starts.
    manager->StartRoutine(manager->IEPlayOneShot("pack_open", 0.25f, 0.5f));
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_TRUE(audio->StartedClips().empty());
    engine.Step(0.1);
    EXPECT_EQ(audio->StartedClips(), Clips{"pack_open"});
}

TEST_F(AudioManagerTest, MissingChannelsPlayNothingSilently) {
    // Only the channels are taken away. The clips stay in their lists, so the silence comes from
    // the missing channel and not from an unknown name.
    manager->curVFX.Reset();
    manager->curMusic.Reset();
    manager->PlayOneShot("ui_click");
    manager->PlayMusic(manager->mainMusic);
    manager->MuteSound(true);
    manager->MuteMusic(false);
    EXPECT_TRUE(audio->StartedClips().empty());
}

}  // namespace
