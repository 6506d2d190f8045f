#pragma once
// SdlAudioBackend: the desktop window's audio backend, on SDL2_mixer. Each voice plays on a mixer
// channel; a clip's sound is the file <folder>/<clip name>.ogg, .wav or .mp3, loaded on first use
// and kept. A clip without a file plays silently (the channels still time it by its nominal
// length). SDL_mixer has no pitch control: pitch changes are not heard.
//
//     AudioSystem::Current().SetBackend(SdlAudioBackend::Create(dataDir / "audio"));

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace platform {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the audio device on the first of SDL's audio drivers that has one (the sound libraries'
    // own error output is silenced while they are probed); when none has, logs one warning and
    // returns a SilentAudioBackend instead.
    static std::unique_ptr<AudioBackend> Create(std::filesystem::path folder);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;

    // Whether a sound file was found for the clip.
    bool HasSound(const std::string& clipName);
    // Whether the voice is sounding on the mixer now.
    bool IsSounding(VoiceId voice) const;

private:
    explicit SdlAudioBackend(std::filesystem::path folder);
    Mix_Chunk* Load(const std::string& clipName);
    // The mixer channel still playing this voice's chunk, or -1.
    int ChannelOf(VoiceId voice) const;

    std::filesystem::path folder_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: no file
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    std::unordered_map<VoiceId, Playing> voices_;
};

}  // namespace platform
