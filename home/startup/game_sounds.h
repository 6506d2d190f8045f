// GameSounds: the clips the main scene hands to AudioManager, as the game ships them in data/audio
// (the desktop audio backend plays "<clip name>.ogg" there; scripts/make-sounds.sh makes them):
// the music, and the four lists the features play from by name. The battle's list is the battle's
// own (BattleSounds); the lengths are the files'.
//
//   GameSounds::Install(*audio);   // the main scene's start-up, once the channels are in place
#pragma once

class AudioManager;

namespace GameSounds {

// Sets mainMusic and cardEvilutionMusic and fills effects, effectCard, effectsBattle and
// effectsAttackPOs (replacing what they held).
void Install(AudioManager& audio);

}  // namespace GameSounds
