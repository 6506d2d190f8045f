// The memorize game's scene object: the grid's parent (moved by the controller for the pair
// count), the camera pose above the grid, the backdrop, and the card and hand templates.

#include "minigames/card_game_templates.h"
#include "minigames/internal/world_parts.h"
#include "minigames/memorize/memorize_card_controller.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_clip.h"

namespace CardGameTemplates {

using namespace MiniGameWorldParts;

platform::GameObject* BuildMemorizeCardController() {
    DefineLayers();
    platform::GameObject* root = platform::GameObject::Create("MemorizeCardController");
    auto* game = root->AddComponent<MemorizeCardController>();
    platform::Transform* shelf = TemplateShelf(&root->transform());

    game->spacing = {7, 10};
    game->CardHolder = Node(&root->transform(), "CardHolder", {164.5f, 0.5f, -60});
    // High above the grid's middle, looking down at 70 degrees: four columns and three rows fit.
    platform::Transform* eye = Node(&root->transform(), "TargetCam", {175, 45.1f, -73.4f});
    eye->SetLocalEulerAngles({70, 0, 0});
    game->TargetCam = eye;
    Backdrop(&root->transform(), *eye, 120.0f);

    CardShape shape;
    shape.size = {5.0f, 7.0f};
    shape.thickness = 0.2f;
    shape.cover = true;  // the card's back, on top once it has turned face down
    auto* card = Card<CardMemorize>(shelf, "CardMemorize", shape);
    card->doneDuration = 20.0f;  // units per second
    card->VFXDone = Burst(&card->transform(), "Done", 16, 0.4f);
    game->prefCard = card;
    game->prefTut = Hand(shelf, 3.0f, /*upright=*/false);
    game->colorBoders.assign(6, nullptr);  // one per class slot; only the count is read

    game->VfxWin = Burst(&root->transform(), "VfxWin", 40, 1.5f, {175, 4, -55});

    GameSounds(*game);
    game->sfxFlipCard = platform::AudioClip::Make("minigame_card_flip", 0.3f);
    game->sfxPairSuccess = platform::AudioClip::Make("minigame_pair_success", 0.5f);
    game->sfxPairFail = platform::AudioClip::Make("minigame_pair_fail", 0.5f);
    game->sfxCardShow = platform::AudioClip::Make("minigame_card_show", 0.3f);
    return root;
}

}  // namespace CardGameTemplates
