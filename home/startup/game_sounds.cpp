/*
 * Fills the audio manager with the game's clips, each made from a name and a length in seconds
 * held in the constant tables here. Install turns the tables into clip lists through Make and
 * MakeAll, takes the battle's list from BattleSounds, and builds the runner's attack sounds from
 * their index. A new effect is added as a table row; code that plays it by name must use exactly
 * the same text.
 */
#include "home/startup/game_sounds.h"

#include <span>
#include <vector>

#include "battle/effects/battle_sounds.h"
#include "framework/audio/audio_manager.h"
#include "minigames/runner/runner_trigger_rule.h"

namespace GameSounds {
namespace {

struct Clip {
    // Not owned: the tables point at string literals and RunnerSounds constants, which must last
    // as long as the tables do.
    const char* name;
    float seconds;
};

// PlayOneShot: buttons, claims, packs, the gacha, the spin wheel, the tournament's pop-ups and the
// mini-games.
constexpr Clip kEffects[] = {
    {"ui_click", 0.07f},
    {"ui_confirm", 0.25f},
    {"ui_click_purchase", 0.3f},
    {"ui_shop_claim", 0.49f},
    {"ui_slide_card", 0.28f},
    {"ui_gacha_tick", 0.03f},
    {"ui_gacha_result", 1.3f},
    {"ui_match_appear", 0.14f},
    {"ui_popup_tournament", 0.7f},
    {"ui_unlock_new_mode", 0.93f},
    {"coin_collect_appear", 0.22f},
    {"CoinsAdd", 0.34f},
    {"pack_buy", 0.48f},
    {"pack_open", 0.5f},
    {"pack_open_special", 1.11f},
    {"card_epic_appear", 1.2f},
    {"spin_wheel", 1.94f},
    {"spin_wheel_prize_normal", 0.45f},
    {"spin_wheel_prize_special", 1.6f},
    {"minigame_win_firework", 1.4f},
    {"minigame_jigsaw_complete", 0.53f},
    {"minigame_sort_card_explode", 0.4f},
    {RunnerSounds::kMonsterAppear, 0.5f},
    {RunnerSounds::kLevelUp, 0.74f},
    {RunnerSounds::kBlueFence, 0.21f},
    {RunnerSounds::kRedFence, 0.3f},
    {RunnerSounds::kReceiveStar, 0.3f},
    {RunnerSounds::kFinish, 1.75f},
    {RunnerSounds::kGameOver, 2.24f},
};
// PlayVfxCard: a card turned in a pack; with the revealed card's clips by rarity, which the pack
// opening finds by name among the lists.
constexpr Clip kEffectCard[] = {
    {"card_normal_flip", 0.09f},     {"card_rare_flip", 0.3f},         {"card_common_flip", 0.09f},
    {"card_unique_flip", 0.36f},     {"card_epic_flip", 0.42f},        {"card_legendary_flip", 1.2f},
    {"card_legendary_appear", 1.6f}, {"card_ultimate_flip", 1.4f},     {"card_ultimate_appear", 2.4f},
};
// One length shared by all the runner's attack sounds, whose names come from AttackSound rather
// than from a table.
constexpr float kRunnerAttackSeconds = 0.35f;
constexpr Clip kMainMusic{"music_main", 19.84f};
constexpr Clip kRunnerMusic{"music_minigame", 16.0f};

platform::AudioClipRef Make(const Clip& clip) { return platform::AudioClip::Make(clip.name, clip.seconds); }

// Taking a span lets tables of different lengths share this function. The clips keep the table's
// order.
std::vector<platform::AudioClipRef> MakeAll(std::span<const Clip> clips) {
    std::vector<platform::AudioClipRef> out;
    for (const Clip& clip : clips) out.push_back(Make(clip));
    return out;
}

}  // namespace

void Install(AudioManager& audio) {
    audio.mainMusic = Make(kMainMusic);
    // The mini-game track goes into the field named cardEvilutionMusic.
    audio.cardEvilutionMusic = Make(kRunnerMusic);
    audio.effects = MakeAll(kEffects);
    audio.effectCard = MakeAll(kEffectCard);
    audio.effectsBattle = BattleSounds::Effects();
    // Cleared first because the loop appends: a second Install would otherwise double this list,
    // while the other lists are replaced by assignment.
    audio.effectsAttackPOs.clear();
    for (int i = 0; i < RunnerSounds::kAttackCount; ++i) {
        // Appended in index order, so position i in the list holds the clip named by
        // AttackSound(i).
        audio.effectsAttackPOs.push_back(platform::AudioClip::Make(RunnerSounds::AttackSound(i), kRunnerAttackSeconds));
    }
}

}  // namespace GameSounds
