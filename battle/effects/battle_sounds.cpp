/*
 * Builds the battle's clip references from names and lengths held here. Effects joins the fixed
 * table, the numbered voices and the class sounds into one list, while music, win and lose stay
 * outside it. ClassSounds supplies the class names both to callers and to Effects, so a name
 * looked up for a class is spelled the same as the registered one.
 */
#include "battle/effects/battle_sounds.h"

#include <string>

#include "framework/utils/enum_utils.h"

namespace BattleSounds {
namespace {

struct Clip {
    const char* name;
    float seconds;
};

constexpr Clip kFixed[] = {
    {"battle_start_announcer", 2.2f},     {"battle_your_turn", 0.6f},          {"battle_opponent_turn", 0.6f},
    {"battle_card_appear", 0.25f},        {"card_arrange", 0.06f},             {"battle_card_select", 0.09f},
    {"battle_card_attack", 0.22f},        {"battle_card_counterattack", 0.22f}, {"battle_card_buff_single", 0.7f},
    {"battle_card_buff_all", 1.06f},      {"battle_card_debuff_single", 0.5f}, {"battle_card_debuff_all", 0.9f},
    {"battle_card_monster_appear", 1.0f},
};
constexpr float kVoiceSeconds = 0.35f;
// These lengths apply to every class alike; a class whose file differs in length would need its
// own value.
constexpr float kMeleeSeconds = 0.22f, kRangeSeconds = 0.3f, kImpactSeconds = 0.3f, kShowUpSeconds = 1.0f;

// A class value without an enum name falls back to its number, so an unnamed 42 with "melee" gives
// "battle_class_42_melee" rather than an empty part.
std::string ClassName(::ECardClass cardClass, const char* what) {
    return "battle_class_" + Tolm::Utils::EnumUtils::GetName(cardClass).value_or(std::to_string(static_cast<int32_t>(cardClass))) +
           "_" + what;
}

}  // namespace

SFXClass ClassSounds(::ECardClass cardClass) {
    SFXClass sounds;
    sounds.CardClass = cardClass;
    sounds.SFX_Melee_Attack = ClassName(cardClass, "melee");
    sounds.SFX_Range_Attack = ClassName(cardClass, "range");
    sounds.SFX_Impact = ClassName(cardClass, "impact");
    sounds.SFX_ShowUp = ClassName(cardClass, "showup");
    return sounds;
}

std::vector<platform::AudioClipRef> Effects() {
    std::vector<platform::AudioClipRef> clips;
    for (const Clip& clip : kFixed) clips.push_back(platform::AudioClip::Make(clip.name, clip.seconds));
    // Voices count from 1 and include kVoiceCount, so 3 gives the suffixes 1, 2 and 3.
    for (int i = 1; i <= kVoiceCount; ++i) {
        clips.push_back(platform::AudioClip::Make(kVoicePrefix + std::to_string(i), kVoiceSeconds));
    }
    // The cast relies on class values running from 0 to kCardClassCount - 1 without gaps. Each
    // class adds four clips to the 13 fixed ones and 3 voices.
    for (int32_t cls = 0; cls < kCardClassCount; ++cls) {
        const SFXClass sounds = ClassSounds(static_cast<::ECardClass>(cls));
        clips.push_back(platform::AudioClip::Make(sounds.SFX_Melee_Attack, kMeleeSeconds));
        clips.push_back(platform::AudioClip::Make(sounds.SFX_Range_Attack, kRangeSeconds));
        clips.push_back(platform::AudioClip::Make(sounds.SFX_Impact, kImpactSeconds));
        clips.push_back(platform::AudioClip::Make(sounds.SFX_ShowUp, kShowUpSeconds));
    }
    return clips;
}

platform::AudioClipRef Music() { return platform::AudioClip::Make("music_battle", 14.08f); }
platform::AudioClipRef Win() { return platform::AudioClip::Make("battle_win", 2.02f); }
platform::AudioClipRef Lose() { return platform::AudioClip::Make("battle_lose", 1.96f); }

}  // namespace BattleSounds
