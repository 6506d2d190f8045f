// BattleSounds: the battle's clips as the game ships them (data/audio/<clip name>.ogg, which the
// desktop audio backend plays by the clip's name; scripts/make-sounds.sh makes them): every name
// the board, the cards and their abilities ask AudioManager::PlayBattle for, the per-class sound
// names, and the battle's music loop and its win and lose jingles. The lengths are the files'.
//
//   audio->effectsBattle = BattleSounds::Effects();         // the main scene's registry
//   vfx->sFXClasses.push_back(BattleSounds::ClassSounds(ECardClass::Fire));
//   battle->battleMusic = BattleSounds::Music();
#pragma once

#include <vector>

#include "battle/effects/sfx_class.h"
#include "cards/catalogue/e_card_class.h"
#include "platform/audio/audio_clip.h"

namespace BattleSounds {

// The hurt card's voice: "battle_card_voice_attack_" followed by 1 .. kVoiceCount.
inline constexpr const char* kVoicePrefix = "battle_card_voice_attack_";
inline constexpr int kVoiceCount = 3;

// "battle_class_<class value name>_melee", "_range", "_impact" and "_showup" ("Fushion" as spelled).
SFXClass ClassSounds(::ECardClass cardClass);
// The clips of AudioManager::effectsBattle: the fixed names and every class's four names.
std::vector<platform::AudioClipRef> Effects();
// The loop played while a battle runs, and the jingles of its end.
platform::AudioClipRef Music();
platform::AudioClipRef Win();
platform::AudioClipRef Lose();

}  // namespace BattleSounds
