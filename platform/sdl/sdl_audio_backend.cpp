#include "platform/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log.h"
#include "platform/math/mathf.h"

namespace platform {
namespace {

int MixerVolume(float volume) { return Mathf::RoundToInt(Mathf::Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Create(std::filesystem::path folder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio device, playing silently (") + SDL_GetError() + ")");
        return std::make_unique<SilentAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: the mixer could not start, playing silently (") + Mix_GetError() +
                     ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudioBackend>();
    }
    Mix_AllocateChannels(32);
    return std::unique_ptr<AudioBackend>(new SdlAudioBackend(std::move(folder)));
}

SdlAudioBackend::SdlAudioBackend(std::filesystem::path folder) : folder_(std::move(folder)) {}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Load(const std::string& clipName) {
    auto it = chunks_.find(clipName);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    // A clip name names a file in the folder only: no path parts.
    if (!clipName.empty() && clipName.find('/') == std::string::npos &&
        clipName.find('\\') == std::string::npos && clipName != "." && clipName != "..") {
        for (const char* extension : {".ogg", ".wav", ".mp3"}) {
            std::filesystem::path path = folder_ / (clipName + extension);
            std::error_code error;
            if (!std::filesystem::is_regular_file(path, error)) continue;
            chunk = Mix_LoadWAV(path.string().c_str());
            if (!chunk) Log::Warning("audio: could not read " + path.string() + " (" + Mix_GetError() + ")");
            break;
        }
    }
    chunks_[clipName] = chunk;
    return chunk;
}

bool SdlAudioBackend::HasSound(const std::string& clipName) { return Load(clipName) != nullptr; }

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    // The mixer may have finished the sound (a file shorter than the clip's nominal length) and
    // given the channel to another voice.
    int channel = it->second.channel;
    if (Mix_GetChunk(channel) != it->second.chunk) return -1;
    return channel;
}

void SdlAudioBackend::Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    Mix_Chunk* chunk = Load(clip.Name());
    if (!chunk) return;  // silent: the channel times it anyway
    int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
    if (channel < 0) return;  // every mixer channel busy: this one is not heard
    Mix_Volume(channel, MixerVolume(settings.volume));
    voices_[voice] = Playing{channel, chunk};
}

void SdlAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(settings.volume));
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::Resume(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    voices_.erase(voice);
}

bool SdlAudioBackend::IsSounding(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
