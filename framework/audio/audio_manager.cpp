/*
 * Plays named effects as one-shots on one shared channel and looping music on another. Playing by
 * name goes through PlayFrom, except in the delayed routine; it checks the switch, finds the clip
 * and reports whether it started, which is how PlayWithPitch knows to leave the pitch alone after
 * a miss. The switches live in the preferences rather than in members, so a change takes effect at
 * the next call.
 */
#include "framework/audio/audio_manager.h"

#include "platform/prefs.h"

int AudioManager::Music() { return platform::Prefs::GetInt(kMusicKey, 1); }
void AudioManager::Music(int value) { platform::Prefs::SetInt(kMusicKey, value); }
int AudioManager::SFX() { return platform::Prefs::GetInt(kSfxKey, 1); }
void AudioManager::SFX(int value) { platform::Prefs::SetInt(kSfxKey, value); }

// Empty slots are skipped, and of two clips with the same name in a list the later one is never
// reached.
platform::AudioClipRef AudioManager::Find(const std::vector<platform::AudioClipRef>& list, std::string_view clipName) {
    for (const platform::AudioClipRef& clip : list)
        if (clip && clip->Name() == clipName) return clip;
    return nullptr;
}

bool AudioManager::PlayFrom(const std::vector<platform::AudioClipRef>& list, std::string_view clipName,
                            float volume) {
    if (SFX() == 0) return false;
    platform::AudioClipRef clip = Find(list, clipName);
    if (!clip || !curVFX) return false;
    curVFX->PlayOneShot(clip, volume);
    return true;
}

void AudioManager::PlayWithPitch(const std::vector<platform::AudioClipRef>& list, std::string_view clipName,
                                 float volume, float pitch) {
    // The pitch is set after the start, so it applies to the clip just started as well.
    if (PlayFrom(list, clipName, volume)) curVFX->SetPitch(pitch);
}

void AudioManager::PlayOneShot(std::string_view clipName, float volume, float pitch) {
    PlayWithPitch(effects, clipName, volume, pitch);
}

void AudioManager::PlayVfxCard(std::string_view clipName, float volume, float pitch) {
    PlayWithPitch(effectCard, clipName, volume, pitch);
}

void AudioManager::PlayOneShotBattle(std::string_view clipName, float volume, float pitch) {
    PlayWithPitch(effectsAttackPOs, clipName, volume, pitch);
}

void AudioManager::PlayBattle(std::string_view clipName) { PlayFrom(effectsBattle, clipName, 1.0f); }

// The name is taken as a std::string because the routine outlives the call; a view could point at
// freed text after the wait.
platform::Routine AudioManager::IEPlayOneShot(std::string clipName, float delay, float volume) {
    if (SFX() == 0) co_return;
    co_yield platform::WaitForSeconds{delay};
    // Played whatever the switch says by now: it was on when the wait began.
    platform::AudioClipRef clip = Find(effects, clipName);
    // The channel is checked after the wait, since it may have gone in the meantime.
    if (clip && curVFX) curVFX->PlayOneShot(clip, volume);
}

void AudioManager::PlayEffect(const platform::AudioClipRef& clip, float volume) {
    if (SFX() == 0 || !clip || !curVFX) return;
    curVFX->PlayOneShot(clip, volume);
}

void AudioManager::PlayMusic(const platform::AudioClipRef& clip, float volume) {
    (void)volume;  // the music channel keeps its own volume
    if (!curMusic) return;
    // Stopping comes before the clip check, so passing no clip simply ends the current music.
    curMusic->Stop();
    if (!clip) return;
    curMusic->SetClip(clip);
    curMusic->SetLoop(true);
    // The clip is assigned even while music is off, which leaves MuteMusic(false) something to
    // start later.
    if (Music() != 0) curMusic->Play();
}

void AudioManager::StopMusic() {
    if (curMusic) curMusic->Stop();
}

void AudioManager::MuteSound(bool isMute) {
    // Stored before the channel check, so the choice is kept even when there is no channel.
    SFX(isMute ? 0 : 1);
    if (!curVFX) return;
    if (isMute)
        curVFX->Stop();
    else
        curVFX->Play();
}

void AudioManager::MuteMusic(bool isMute) {
    Music(isMute ? 0 : 1);
    if (!curMusic) return;
    if (isMute) {
        curMusic->Pause();
    } else {
        curMusic->UnPause();
        curMusic->Play();
    }
}

// Only the channel references are remapped here, not the clips; another channel member would need
// its own line.
void AudioManager::RemapReferences(const platform::CloneMap& map) {
    map.Remap(curMusic);
    map.Remap(curVFX);
    map.Remap(prevMusic);
}
