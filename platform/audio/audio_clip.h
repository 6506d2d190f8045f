#pragma once
// AudioClip: a named sound with a length, as scenes hand them to audio channels.
//
// A clip is identified by its name; a backend finds the sound by that name (the desktop backend
// looks for data/audio/<name>.ogg, .wav or .mp3). The length is the clip's nominal length in
// seconds at pitch 1: channels time their playback by it, whether or not a backend has the
// sound, so a clip without a sound file still "plays" silently for that long.
//
//     AudioClipRef click = AudioClip::Make("ui_click", 0.2f);
//     channel->PlayOneShot(click);

#include <memory>
#include <string>

namespace platform {

class AudioClip;
// Clips are shared: scene lists, channels and voices hold the same clip.
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // A negative or non-finite length counts as 0.
  AudioClip(std::string name, float lengthSeconds);
  static AudioClipRef Make(std::string name, float lengthSeconds) {
    return std::make_shared<const AudioClip>(std::move(name), lengthSeconds);
  }

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

}  // namespace platform
