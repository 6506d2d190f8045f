/*
 * Plays one clip and schedules the destruction of its own object in the same call, so an instance
 * serves a single Play.
 */
#include "framework/audio/sound_effect.h"

#include "platform/engine.h"
#include "platform/game_object.h"

void SoundEffect::Awake() { platform::DontDestroyOnLoad(&gameObject()); }

void SoundEffect::Play(const platform::AudioClipRef& clip, float volume, bool pitchShift) {
    if (!clip || !audioSource) {
        platform::Destroy(&gameObject());
        return;
    }
    gameObject().SetName(clip->Name());
    // Gives a pitch from 0.8 to 1.2; without the shift the channel keeps the pitch it has.
    if (pitchShift) audioSource->SetPitch(1.0f + platform::Engine::Current().Random().Range(-0.2f, 0.2f));
    audioSource->PlayOneShot(clip, volume);
    // A clip of 2 seconds has its object removed after 2.4.
    platform::Destroy(&gameObject(), clip->Length() * 1.2f);
}

void SoundEffect::ChangeSpatialBlend(float blend, float min, float max) {
    if (!audioSource) return;
    audioSource->SetSpatialBlend(blend);
    audioSource->SetMinDistance(min);
    audioSource->SetMaxDistance(max);
}
