/*
 * Checks the length once, at construction, so channels time playback against a finite,
 * non-negative number.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

}  // namespace platform
