// Audio channels over the recording backend: clip timing on the real clock, one pitch for every
// sound of a channel, pause, stop, loops and disabled channels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/time.h"

namespace platform {
namespace {

// Plays clips on one AudioChannel over a backend that records what it is asked to do, then checks
// the channel's state against the backend's voices. Finished or stopped sounds leave the voices,
// while the list of started clips keeps them in order. Both clip lengths are whole numbers of
// frames, 2 and 8 at normal pitch, so a sound ends exactly on a frame end.
constexpr double kFrame = 0.125;
using Call = RecordingAudioBackend::Call;

class AudioChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The audio system takes ownership of the backend; the fixture keeps only a plain pointer to
    // inspect it. The swap comes before the channel exists, so its sounds all reach the recorder.
    audio = &AudioSystem::Current().UseBackend(std::make_unique<RecordingAudioBackend>());
    channel = GameObject::Create("sfx")->AddComponent<AudioChannel>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  Engine engine;
  RecordingAudioBackend* audio = nullptr;
  AudioChannel* channel = nullptr;
  AudioClipRef click = AudioClip::Make("ui_click", 0.25f);
  AudioClipRef music = AudioClip::Make("main_music", 1.0f);
};

TEST_F(AudioChannelTest, AClipPlaysItsLengthOnTheRealClock) {
  channel->SetClip(music);
  channel->Play();
  EXPECT_TRUE(channel->IsPlaying());
  Time::SetTimeScale(0);  // sound runs on while the game is frozen
  // Seven frames make 0.875 s, one short of the clip's end; the eighth completes it.
  Steps(7);
  EXPECT_TRUE(channel->IsPlaying());
  EXPECT_FLOAT_EQ(channel->Time(), 0.875f);
  Steps(1);
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_TRUE(audio->Voices().empty());
  EXPECT_EQ(audio->StartedClips(), std::vector<std::string>{"main_music"});
}

TEST_F(AudioChannelTest, APitchSetAfterAOneShotChangesThatSoundToo) {
  channel->PlayOneShot(click, 0.5f);
  channel->SetPitch(2.0f);
  ASSERT_EQ(audio->Voices().size(), 1u);
  // Pitch comes from the channel and volume from the one-shot call, so the later pitch change
  // leaves 0.5 as it was.
  const auto& voice = audio->Voices().begin()->second;
  EXPECT_FLOAT_EQ(voice.settings.pitch, 2.0f);
  EXPECT_FLOAT_EQ(voice.settings.volume, 0.5f);
  channel->PlayOneShot(click);
  EXPECT_EQ(channel->OneShotCount(), 2);
  Steps(1);  // at pitch 2 the 0.25 s clip is over after 0.125 s
  EXPECT_EQ(channel->OneShotCount(), 0);
  EXPECT_FALSE(channel->IsPlaying());  // one-shots are not the channel's clip
}

TEST_F(AudioChannelTest, PauseHoldsStopCutsAndLoopsGoOn) {
  channel->SetClip(music);
  channel->SetLoop(true);
  channel->Play();
  channel->PlayOneShot(click);
  Steps(1);
  channel->Pause();
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_EQ(audio->SoundingCount("main_music"), 0);
  // These 2.5 s would outlast the click's remaining 0.125 s many times over if pausing did not
  // hold it.
  Steps(20);
  channel->UnPause();
  EXPECT_EQ(channel->OneShotCount(), 1);
  // Now the click runs out, while the looping music goes past its 1 s length and stays on.
  Steps(20);
  EXPECT_TRUE(channel->IsPlaying());  // looping
  EXPECT_EQ(channel->OneShotCount(), 0);
  channel->PlayOneShot(click);
  channel->Stop();
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_EQ(channel->OneShotCount(), 0);
  EXPECT_TRUE(audio->Voices().empty());
}

TEST_F(AudioChannelTest, PlayRestartsTheClipAndKeepsOneShots) {
  channel->SetClip(music);
  channel->Play();
  channel->PlayOneShot(click);
  Steps(1);
  // Only the clip's own voice starts again; the click, halfway through, is left alone.
  channel->Play();
  EXPECT_FLOAT_EQ(channel->Time(), 0);
  EXPECT_EQ(channel->OneShotCount(), 1);
  EXPECT_EQ(audio->StartedClips(), (std::vector<std::string>{"main_music", "ui_click", "main_music"}));
}

TEST_F(AudioChannelTest, DisabledChannelsAndMissingClipsPlayNothing) {
  channel->Play();  // no clip
  channel->PlayOneShot(nullptr);
  // Checks the recorded entries, not just the live voices, so a sound started and cut at once
  // would also show.
  EXPECT_TRUE(audio->Entries().empty());
  channel->SetClip(music);
  channel->Play();
  channel->SetEnabled(false);  // disabling stops everything
  EXPECT_TRUE(audio->Voices().empty());
  // The sink is in place before the call, so the warning it causes can be found below.
  CapturingLogSink log;
  channel->Play();
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled"));
}

}  // namespace
}  // namespace platform
