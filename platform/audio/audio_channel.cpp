/*
 * Turns play calls into voices and tells the audio system's backend about each change, while the
 * channel keeps the timing itself. Play and PlayOneShot both go through StartVoice, which
 * registers the channel with the AudioSystem; the system then calls Advance once a frame and drops
 * the channel when that returns false. Play replaces the channel's own voice, so at most one voice
 * is not a one-shot, and IsPlaying and Time rely on that.
 */
#include "platform/audio/audio_channel.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/log.h"
#include "platform/math/mathf.h"

namespace platform {

AudioChannel::AudioChannel(const AudioChannel& other)
    : Component(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      spatialBlend_(other.spatialBlend_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_) {}

AudioChannel::~AudioChannel() {
  // CurrentOrNull keeps teardown from creating an audio system. The system holds plain pointers to
  // its channels, so a channel must leave its list before it goes.
  AudioSystem* system = AudioSystem::CurrentOrNull();
  if (!system) return;
  for (const Voice& voice : voices_) system->Backend().Stop(voice.id);
  system->Untrack(*this);
}

void AudioChannel::SetLoop(bool loop) {
  loop_ = loop;
  for (Voice& voice : voices_)
    if (!voice.oneShot) voice.loop = loop;
  PushSettings();
}

void AudioChannel::SetVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
  PushSettings();
}

void AudioChannel::SetPitch(float pitch) {
  pitch_ = pitch;
  PushSettings();
}

VoiceSettings AudioChannel::SettingsOf(const Voice& voice) const {
  // A one-shot's scale may exceed 1, but the product is capped: volume 0.5 with scale 3 gives 1,
  // not 1.5.
  return VoiceSettings{Mathf::Clamp01(volume_ * voice.volumeScale), pitch_, voice.loop};
}

void AudioChannel::PushSettings() {
  if (voices_.empty()) return;
  AudioBackend& backend = AudioSystem::Current().Backend();
  for (const Voice& voice : voices_) backend.Change(voice.id, SettingsOf(voice));
}

void AudioChannel::StartVoice(AudioClipRef clip, bool oneShot, bool loop, float volumeScale) {
  AudioSystem& system = AudioSystem::Current();
  Voice voice;
  voice.id = system.NewVoiceId();
  voice.clip = std::move(clip);
  voice.volumeScale = volumeScale;
  voice.oneShot = oneShot;
  voice.loop = loop;
  voice.firstFrame = system.FirstAdvanceFrame();
  system.Backend().Start(voice.id, *voice.clip, SettingsOf(voice));
  // A one-shot started on a paused channel is held at once and sounds after UnPause.
  if (paused_) system.Backend().Pause(voice.id);
  voices_.push_back(std::move(voice));
  system.Track(*this);
}

void AudioChannel::StopVoice(Voice& voice) { AudioSystem::Current().Backend().Stop(voice.id); }

void AudioChannel::Play() {
  if (!clip_) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioChannel: cannot play on a disabled channel or inactive object (" + Name() + ")");
    return;
  }
  for (std::size_t i = 0; i < voices_.size();) {
    if (!voices_[i].oneShot) {
      StopVoice(voices_[i]);
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // Must come before StartVoice, which would hold the new voice on a channel still paused.
  // One-shots held by the pause go on too.
  UnPause();
  StartVoice(clip_, false, loop_, 1.0f);
}

void AudioChannel::Stop() {
  for (Voice& voice : voices_) StopVoice(voice);
  voices_.clear();
  paused_ = false;
}

void AudioChannel::Pause() {
  if (paused_) return;
  paused_ = true;
  if (voices_.empty()) return;
  AudioBackend& backend = AudioSystem::Current().Backend();
  for (const Voice& voice : voices_) backend.Pause(voice.id);
}

void AudioChannel::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (voices_.empty()) return;
  AudioBackend& backend = AudioSystem::Current().Backend();
  for (const Voice& voice : voices_) backend.Resume(voice.id);
}

void AudioChannel::PlayOneShot(AudioClipRef clip, float volumeScale) {
  if (!clip) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioChannel: cannot play on a disabled channel or inactive object (" + Name() + ")");
    return;
  }
  StartVoice(std::move(clip), true, false, volumeScale < 0.0f ? 0.0f : volumeScale);
}

bool AudioChannel::IsPlaying() const {
  if (paused_) return false;
  for (const Voice& voice : voices_)
    if (!voice.oneShot) return true;
  return false;
}

int AudioChannel::OneShotCount() const {
  int n = 0;
  for (const Voice& voice : voices_)
    if (voice.oneShot) ++n;
  return n;
}

float AudioChannel::Time() const {
  for (const Voice& voice : voices_)
    if (!voice.oneShot) return voice.position;
  return 0.0f;
}

void AudioChannel::OnDisable() { Stop(); }

bool AudioChannel::Advance(float seconds, std::uint64_t frame) {
  // Held voices keep the channel tracked, so their clock goes on after UnPause.
  if (paused_) return !voices_.empty();
  // Only the size of the pitch counts: at -2 a voice moves on by twice the real time, as at 2.
  float step = seconds * std::fabs(pitch_);
  for (std::size_t i = 0; i < voices_.size();) {
    Voice& voice = voices_[i];
    if (frame >= voice.firstFrame) voice.position += step;
    float length = voice.clip->Length();
    if (voice.position >= length && frame >= voice.firstFrame) {
      // Wrapping keeps the overshoot, so a 2 second loop at 4.5 goes on from 0.5. A looping clip
      // of length 0 is not wrapped, since fmod by zero gives NaN.
      if (voice.loop && length > 0.0f) {
        voice.position = std::fmod(voice.position, length);
      } else if (!voice.loop) {
        StopVoice(voice);
        voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
    }
    ++i;
  }
  return !voices_.empty();
}

}  // namespace platform
