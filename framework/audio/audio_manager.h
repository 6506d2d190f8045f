// AudioManager: the game's music and sound-effect service, a scene manager reached through
// AudioManager::Instance().
//
//   AudioManager::Instance()->PlayOneShot("ui_click");
//   AudioManager::Instance()->PlayBattle("battle_your_turn");
//   AudioManager::Instance()->PlayMusic(AudioManager::Instance()->mainMusic);
//   AudioManager::Instance()->MuteSound(true);      // the settings screen's switch
//
// Two channels supplied by the scene: `curMusic` for music, `curVFX` shared by every effect,
// each effect an overlapping one-shot on it. Effects are found by clip name in four lists (the
// first clip whose name equals the text exactly); a name without a clip, a missing clip or
// channel, or a switched-off channel plays nothing and logs nothing.
//
// Pitch: the effects channel has one pitch for everything it plays. PlayOneShot, PlayVfxCard
// and PlayOneShotBattle set it right after starting their clip, so that clip and every later
// effect play at it until one of the three sets it again; PlayBattle and PlayEffect never
// change it. A name that finds no clip leaves the pitch as it was.
//
// Switches: `Music` ("MusicVolume") and `SFX` ("SFXVolume") in the stored settings, 1 on and 0
// off (any value but 0 is on), default 1; read from the store on every use and written
// without a save (the value reaches the device with the next save). Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton_mono.h"
#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_clip.h"
#include "platform/object.h"
#include "platform/routine.h"

class AudioManager : public Tolm::SingletonMono<AudioManager> {
public:
    static constexpr const char* kMusicKey = "MusicVolume";
    static constexpr const char* kSfxKey = "SFXVolume";

    // ---- supplied by the main scene ----
    platform::Ref<platform::AudioChannel> curMusic;
    platform::Ref<platform::AudioChannel> curVFX;
    platform::AudioClipRef mainMusic;
    platform::AudioClipRef cardEvilutionMusic;  // the card-evolution runner's music
    std::vector<platform::AudioClipRef> effectCard;        // PlayVfxCard
    std::vector<platform::AudioClipRef> effects;           // PlayOneShot, IEPlayOneShot
    std::vector<platform::AudioClipRef> effectsBattle;     // PlayBattle
    std::vector<platform::AudioClipRef> effectsAttackPOs;  // PlayOneShotBattle
    platform::Ref<platform::AudioChannel> prevMusic;       // not used

    // ---- the switches ----
    static int Music();
    static void Music(int value);
    static int SFX();
    static void SFX(int value);

    // When SFX is on: the first clip of `effects` named `clipName` plays once at `volume`, then
    // the effects channel's pitch becomes `pitch`.
    void PlayOneShot(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f);
    // The same over `effectCard`.
    void PlayVfxCard(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f);
    // The same over `effectsAttackPOs`.
    void PlayOneShotBattle(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f);
    // When SFX is on: the first clip of `effectsBattle` named `clipName` plays once at volume 1;
    // the pitch stays.
    void PlayBattle(std::string_view clipName);
    // A routine to start on this component: when SFX is on, waits `delay` seconds of game time,
    // then plays the first clip of `effects` named `clipName` at `volume` (pitch unchanged).
    platform::Routine IEPlayOneShot(std::string clipName, float delay, float volume = 1.0f);
    // When SFX is on and `clip` is given: plays it once on the effects channel at `volume`.
    void PlayEffect(const platform::AudioClipRef& clip, float volume = 1.0f);

    // Stops the music; when `clip` is given it becomes the music channel's clip, looping, and
    // plays when Music is on. The channel keeps its own volume: `volume` is not applied.
    void PlayMusic(const platform::AudioClipRef& clip, float volume = 1.0f);
    void StopMusic();

    // SFX = 0 when muting, else 1. Muting stops the effects channel (cutting effects in
    // progress); unmuting tells it to play, which plays only a clip assigned to the channel
    // itself.
    void MuteSound(bool isMute);
    // Music = 0 when muting, else 1. Muting pauses the music; unmuting resumes it and then
    // plays it, which starts its clip from the beginning (so music never started because music
    // was off starts now).
    void MuteMusic(bool isMute);

    void RemapReferences(const platform::CloneMap& map) override;

private:
    // The first clip of `list` named `clipName`, or null.
    static platform::AudioClipRef Find(const std::vector<platform::AudioClipRef>& list, std::string_view clipName);
    // Plays the clip found in `list`; true when one played.
    bool PlayFrom(const std::vector<platform::AudioClipRef>& list, std::string_view clipName, float volume);
    void PlayWithPitch(const std::vector<platform::AudioClipRef>& list, std::string_view clipName, float volume,
                       float pitch);
};
