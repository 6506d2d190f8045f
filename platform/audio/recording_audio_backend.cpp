/*
 * Keeps two views of the same calls: a log in call order, and a map of the voices in flight.
 * Start, Change, Pause and Resume update the map first and then call Record, which copies the
 * voice's clip name and settings from the map into the log entry.
 */
#include "platform/audio/recording_audio_backend.h"

namespace platform {

void RecordingAudioBackend::Record(Call call, VoiceId voice) {
  auto it = voices_.find(voice);
  Entry entry{call, voice, {}, {}};
  // A call for a voice not in flight is still logged, with an empty clip name and default
  // settings.
  if (it != voices_.end()) {
    entry.clip = it->second.clip;
    entry.settings = it->second.settings;
  }
  entries_.push_back(std::move(entry));
}

void RecordingAudioBackend::Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
  voices_[voice] = Voice{clip.Name(), settings, false};
  Record(Call::Start, voice);
}

void RecordingAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
  Record(Call::Change, voice);
}

void RecordingAudioBackend::Pause(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
  Record(Call::Pause, voice);
}

void RecordingAudioBackend::Resume(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
  Record(Call::Resume, voice);
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  // Recorded before the erase, or the entry would lose its clip name and settings.
  Record(Call::Stop, voice);
  voices_.erase(voice);
}

std::vector<std::string> RecordingAudioBackend::StartedClips() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_)
    if (e.call == Call::Start) out.push_back(e.clip);
  return out;
}

int RecordingAudioBackend::SoundingCount(const std::string& clip) const {
  int n = 0;
  for (const auto& [id, v] : voices_)
    if (v.clip == clip && !v.paused) ++n;
  return n;
}

}  // namespace platform
