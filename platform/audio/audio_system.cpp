#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_channel.h"
#include "platform/engine.h"
#include "platform/internal/engine_service.h"

namespace platform {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<SilentAudioBackend>()) {
  // Render: after every game step of the frame, so voices started this frame are all known.
  engine_.AddFrameHook(FramePhase::Render, 0, [this] { Advance(); });
}

AudioSystem::~AudioSystem() {
  for (AudioChannel* channel : channels_) channel->tracked_ = false;
}

AudioSystem& AudioSystem::Current() { return internal::EngineService<AudioSystem>::Current(); }
AudioSystem* AudioSystem::CurrentOrNull() { return internal::EngineService<AudioSystem>::CurrentOrNull(); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  for (AudioChannel* channel : channels_)
    for (const auto& voice : channel->voices_) backend_->Stop(voice.id);
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  // The voices go on (their clocks are ours); the new backend starts sounding them.
  for (AudioChannel* channel : channels_)
    for (const auto& voice : channel->voices_) {
      backend_->Start(voice.id, *voice.clip, channel->SettingsOf(voice));
      if (channel->paused_) backend_->Pause(voice.id);
    }
}

void AudioSystem::Track(AudioChannel& channel) {
  if (channel.tracked_) return;
  channel.tracked_ = true;
  channels_.push_back(&channel);
}

void AudioSystem::Untrack(AudioChannel& channel) {
  if (!channel.tracked_) return;
  channel.tracked_ = false;
  channels_.erase(std::remove(channels_.begin(), channels_.end(), &channel), channels_.end());
}

std::uint64_t AudioSystem::FirstAdvanceFrame() const { return engine_.Time().FrameCount() + 1; }

void AudioSystem::Advance() {
  float seconds = engine_.Time().UnscaledDeltaTime();
  std::uint64_t frame = engine_.Time().FrameCount();
  // A copy: a voice that ends may untrack its channel.
  std::vector<AudioChannel*> channels = channels_;
  for (AudioChannel* channel : channels)
    if (channel->tracked_ && !channel->Advance(seconds, frame)) Untrack(*channel);
}

}  // namespace platform
