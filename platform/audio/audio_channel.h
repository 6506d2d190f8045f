#pragma once
// AudioChannel: a component that plays sound: its own clip (music, a loop) and any number of
// overlapping one-shots (effects).
//
// Settings: the clip, loop, volume (0..1), pitch, and the spatial blend with its distances (kept
// for the backend; the headless and desktop backends play everything flat). The channel has ONE
// pitch for everything it plays: changing it changes its clip and every one-shot in flight,
// including one started just before (play an effect, then set the pitch: that effect plays at the
// new pitch). Volume changes reach the voices in flight the same way.
//
//     channel->SetClip(music); channel->SetLoop(true); channel->Play();
//     channel->PlayOneShot(click, 0.8f);
//
// Timing comes from the clips' lengths on the engine's real clock (see audio_system.h), so
// IsPlaying turns false when a clip has played its length, with or without a sound file.
// A channel plays only while enabled on an active object; disabling it stops everything.

#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/component.h"

namespace platform {

class AudioChannel : public Component {
 public:
  AudioChannel() = default;
  // A copy takes the settings, not the sounds in flight.
  AudioChannel(const AudioChannel& other);
  ~AudioChannel() override;

  const AudioClipRef& Clip() const { return clip_; }
  // A new clip takes effect at the next Play; the clip in flight plays on.
  void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  // Playback speed of everything the channel plays; 0 holds the sound where it is.
  void SetPitch(float pitch);
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend) { spatialBlend_ = blend; }
  float MinDistance() const { return minDistance_; }
  void SetMinDistance(float distance) { minDistance_ = distance; }
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance) { maxDistance_ = distance; }

  // Starts the clip from its beginning (cutting the clip in flight) and unpauses the channel.
  // Without a clip, or on a disabled channel, nothing plays.
  void Play();
  // Stops the clip and cuts every one-shot.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever else plays, at the channel's volume times `volumeScale`.
  void PlayOneShot(AudioClipRef clip, float volumeScale = 1.0f);

  // The channel's own clip is playing (started and neither ended, stopped nor paused).
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // One-shots in flight.
  int OneShotCount() const;
  // Seconds into the clip in flight (0 when none).
  float Time() const;

  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Voice {
    VoiceId id = 0;
    AudioClipRef clip;
    float position = 0.0f;  // seconds into the clip
    float volumeScale = 1.0f;
    bool oneShot = false;
    bool loop = false;
    std::uint64_t firstFrame = 0;  // first frame it advances
  };

  void StartVoice(AudioClipRef clip, bool oneShot, bool loop, float volumeScale);
  void StopVoice(Voice& voice);
  VoiceSettings SettingsOf(const Voice& voice) const;
  void PushSettings();
  // Advances by `seconds` of real time in frame `frame`; returns false once nothing is left.
  bool Advance(float seconds, std::uint64_t frame);

  AudioClipRef clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  bool paused_ = false;
  bool tracked_ = false;
  std::vector<Voice> voices_;
};

}  // namespace platform
