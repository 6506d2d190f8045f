// SoundEffect: a self-removing one-shot sound object. Its object is kept across scene loads
// from its creation and removes itself once its clip has had 1.2 times its length to play.
//
//   auto* effect = engine.Templates().Instantiate<SoundEffect>("Audio/SoundEffect");
//   effect->Play(clip, 0.8f);           // pitch shifted by a random -0.2..0.2
//
// `audioSource` comes from the template. The removal follows game time, as every delayed
// destroy does. A missing clip or channel plays nothing and removes the object at once.
// Main thread only.
#pragma once

#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_clip.h"
#include "platform/component.h"
#include "platform/object.h"

class SoundEffect : public platform::Component {
public:
    platform::Ref<platform::AudioChannel> audioSource;  // supplied by the template

    // Names the object after the clip; with `pitchShift` the channel's pitch becomes 1 plus a
    // uniform random value in [-0.2, 0.2] from the engine's random source; plays the clip once
    // at `volume`; removes the object after the clip's length x 1.2 seconds.
    void Play(const platform::AudioClipRef& clip, float volume, bool pitchShift = true);
    // The channel's spatial blend and its minimum and maximum distances.
    void ChangeSpatialBlend(float blend, float min, float max);

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(audioSource); }
};
