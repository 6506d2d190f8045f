#pragma once
// AudioBackend: what makes the sound of the audio channels. The channels keep all the timing
// (what plays, for how long, paused or not) on the engine's clock; a backend is only told what to
// sound, so every backend behaves the same to the game.
//
// A voice is one sound in flight: a channel's clip or one of its one-shots, named by an id that
// is never reused. Each voice gets Start once, any number of Change/Pause/Resume, then Stop once
// (when it is stopped, cut, or has played to its end).
//
// Backends: SilentAudioBackend (the default, headless), RecordingAudioBackend (tests),
// SdlAudioBackend in platform/sdl/ (the desktop window).

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace platform {

using VoiceId = std::uint64_t;

struct VoiceSettings {
  float volume = 1.0f;  // 0..1, the channel's volume times a one-shot's own scale
  float pitch = 1.0f;   // playback speed factor; 1 is the clip's own speed
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

// Makes no sound.
class SilentAudioBackend final : public AudioBackend {
 public:
  void Start(VoiceId, const AudioClip&, const VoiceSettings&) override {}
  void Change(VoiceId, const VoiceSettings&) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void Stop(VoiceId) override {}
};

}  // namespace platform
