#pragma once
// RecordingAudioBackend: an audio backend for tests. It makes no sound and records every call,
// and it keeps the set of voices in flight so a test can ask what is sounding right now.
//
//     auto& audio = AudioSystem::Current().UseBackend(std::make_unique<RecordingAudioBackend>());
//     channel->PlayOneShot(click);
//     EXPECT_EQ(audio.StartedClips(), (std::vector<std::string>{"ui_click"}));

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

class RecordingAudioBackend final : public AudioBackend {
 public:
  enum class Call { Start, Change, Pause, Resume, Stop };
  struct Entry {
    Call call;
    VoiceId voice;
    std::string clip;        // the voice's clip name (every call carries it)
    VoiceSettings settings;  // as of this call
  };
  struct Voice {
    std::string clip;
    VoiceSettings settings;
    bool paused = false;
  };

  void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;

  // Every call so far, in order.
  const std::vector<Entry>& Entries() const { return entries_; }
  // Names of the clips started, in order (one entry per Start).
  std::vector<std::string> StartedClips() const;
  // Voices started and not yet stopped, by id.
  const std::map<VoiceId, Voice>& Voices() const { return voices_; }
  // Voices of that clip in flight and not paused.
  int SoundingCount(const std::string& clip) const;
  // Forgets the recorded calls (the voices in flight stay).
  void ClearEntries() { entries_.clear(); }

 private:
  void Record(Call call, VoiceId voice);

  std::vector<Entry> entries_;
  std::map<VoiceId, Voice> voices_;
};

}  // namespace platform
