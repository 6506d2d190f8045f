// BattleTemplates: the battle's scene templates, made in code in place of the editor's assets:
// the battle scene object (at GameBattleManager::kBattleAddress), the battle card, and the effect,
// show-up model and show-card timeline templates its tables name. Register once per engine, with
// the ability asset whose timelines and ultimate effects are to exist:
//
//   BattleTemplates::Register(engine.Templates(), cards->SO_CardAbility.get());
//
// Layout (world units; the camera rig's battle pose stands at (116.03, 48.99, -62.74) looking down
// at 76.6 degrees): the player's board of three slots across x 110..122 at z -57, the opponent's at
// z -40, the player's cards appearing at (122.77, 0, -73) (holder row there, the choice row and
// the initial spread above it), the opponent's at (122.77, 0, -28); the turn timer on the left.
// Slots lie flat (rotated 90 degrees about x), so a card with no rotation on a slot lies face up.
// Cards are 4.6 x 6.4 quads: a frame under the art, star marks, selection glow, "not selectable"
// veil and shadow, with a box collider for taps.
#pragma once

#include <string>

class SO_CardAbility;

namespace platform {
class GameObject;
class Templates;
}  // namespace platform

class BattleTemplates {
public:
    static constexpr const char* kCardAddress = "Assets/_Games/_Content/Data/GameCollections/CardBattle.prefab";
    static constexpr float kCardWidth = 4.6f;
    static constexpr float kCardHeight = 6.4f;

    static void Register(platform::Templates& templates, const SO_CardAbility* abilities);

    static platform::GameObject* BuildBattle();
    static platform::GameObject* BuildCard();

    // The addresses of the effect tables (BattleVFX, VFXManager).
    static std::string EffectAddress(const std::string& what);
};
