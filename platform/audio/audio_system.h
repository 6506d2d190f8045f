#pragma once
// AudioSystem: the audio of the running engine: its backend and the clock of every voice in flight.
//
// One per engine (made on first use). Channels (audio_channel.h) start their voices here; once a
// frame, in the Render phase, every playing voice advances by the frame's real (unscaled) time
// times its pitch, so sound runs on while the time scale is 0, and a voice that reaches the end of
// its clip stops (a looping voice wraps). A voice started during a frame first advances on the
// next frame.
//
//     auto& audio = AudioSystem::Current().UseBackend(std::make_unique<RecordingAudioBackend>());
//
// The backend is silent until one is installed; the window installs the SDL_mixer one.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

class Engine;
class AudioChannel;

class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The audio system of Engine::Current().
  static AudioSystem& Current();
  // The current engine's system if one was made, else nullptr.
  static AudioSystem* CurrentOrNull();

  // Replaces the backend (voices in flight are stopped on the old one first) and returns the new
  // one. A null backend means silent.
  template <class T>
  T& UseBackend(std::unique_ptr<T> backend) {
    T& ref = *backend;
    SetBackend(std::move(backend));
    return ref;
  }
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend_; }

  // ---- used by AudioChannel ----
  VoiceId NewVoiceId() { return nextVoice_++; }
  void Track(AudioChannel& channel);
  void Untrack(AudioChannel& channel);
  // Frame count at which a voice started now may first advance.
  std::uint64_t FirstAdvanceFrame() const;

 private:
  void Advance();

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioChannel*> channels_;
  VoiceId nextVoice_ = 1;
};

}  // namespace platform
