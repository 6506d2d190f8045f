#include "platform/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/math/mathf.h"

namespace platform {
namespace {

int MixerVolume(float volume) { return Mathf::RoundToInt(Mathf::Clamp01(volume) * MIX_MAX_VOLUME); }

// While alive, file descriptor 2 goes to /dev/null: the sound libraries (ALSA's "ALSA lib ...
// Unknown PCM default", JACK's server messages) write there directly while SDL probes them.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(2);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// Opens the mixer on the first audio driver that has a device: the one SDL_AUDIODRIVER names, or
// each of SDL's drivers in its order ("disk" and "dummy" only when named). Empty on success, else
// why it failed: the first driver that started but had no device tells most.
std::string OpenMixer() {
    std::vector<std::string> drivers;
    const char* named = std::getenv("SDL_AUDIODRIVER");
    if (named && *named) {
        drivers.emplace_back();  // SDL reads the variable itself (it may name a list)
    } else {
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const char* name = SDL_GetAudioDriver(i);
            if (name && std::strcmp(name, "disk") != 0 && std::strcmp(name, "dummy") != 0) drivers.emplace_back(name);
        }
    }
    std::string noDevice, noDriver = "no audio driver";
    QuietStderr quiet;
    for (const std::string& driver : drivers) {
        if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        const bool up = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!up) {
            noDriver = SDL_GetError();
            continue;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return {};
        if (noDevice.empty()) noDevice = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const std::string& why = noDevice.empty() ? noDriver : noDevice;
    return why.empty() ? "unknown error" : why;
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Create(std::filesystem::path folder) {
    const std::string why = OpenMixer();
    if (!why.empty()) {
        Log::Warning("audio: no sound device, playing silently (" + why + ")");
        return std::make_unique<SilentAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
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
