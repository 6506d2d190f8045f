// The sort game's scene object: the board under CardHolder (holders in rows of three, the second
// row behind the first), a backdrop and a floor, the camera pose, and the templates of the holder,
// the card and the tutorial hand.

#include "minigames/card_game_templates.h"
#include "minigames/internal/world_parts.h"
#include "minigames/sort/sort_card_controller.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/box_collider.h"

namespace CardGameTemplates {

using namespace MiniGameWorldParts;

namespace {

constexpr float kCardWidth = 1.6f, kCardHeight = 1.0f;
constexpr float kCardSpacing = 0.55f;

SortHolder* HolderTemplate(platform::Transform* shelf, float cardSpacing) {
    platform::Transform* node = Node(shelf, "SortHolder");
    node->gameObject().SetLayer(Layer(kHolderLayer));
    auto* holder = node->gameObject().AddComponent<SortHolder>();
    holder->cardSpacing = cardSpacing;
    // The foot of the column names the holder when it is empty; its cards name it otherwise. (A
    // column as tall as its stack would catch taps meant for the row behind.)
    auto* foot = node->gameObject().AddComponent<platform::BoxCollider>(platform::Vector3{kCardWidth + 0.3f, 1.4f, 1.2f},
                                                                        platform::Vector3{0, 0.1f, 0});
    foot->SetIsTrigger(true);
    FlatQuad(node, "Plate", {kCardWidth + 0.5f, 1.6f}, {0, -kCardHeight / 2 - 0.02f, 0}, ThemeColor("panel_light"));
    return holder;
}

CardSort* CardTemplate(platform::Transform* shelf) {
    CardShape shape;
    shape.size = {kCardWidth, kCardHeight};
    shape.thickness = 0.05f;
    shape.upright = true;
    CardSort* card = Card<CardSort>(shelf, "CardSort", shape);
    card->distanceUp = 1.0f;
    card->jumpPower = 3.0f;
    card->jumpDuration = 0.25f;
    card->VFXDone = Burst(&card->transform(), "Break", 12, 0.3f);
    card->VFXDone->startLifetime = 0.4f;
    card->VFXDone->gameObject().SetActive(false);  // a copy of it plays where the card breaks
    return card;
}

}  // namespace

platform::GameObject* BuildSortCardController() {
    DefineLayers();
    platform::GameObject* root = platform::GameObject::Create("SortCardController");
    auto* game = root->AddComponent<SortCardController>();
    platform::Transform* shelf = TemplateShelf(&root->transform());

    game->holderCollums = 3;
    game->holderSpacing = {2.3f, 11.0f};
    platform::Transform* board = Node(&root->transform(), "CardHolder");
    game->CardHolder = board;
    // The camera looks down on the board from the front, both rows in view.
    // (The back row's foot shows above the front row's tallest stacks.)
    platform::Transform* eye = Node(&root->transform(), "TargetCam", {2.3f, 14.5f, -7.5f});
    eye->SetLocalEulerAngles({43, 0, 0});
    game->TargetCam = eye;
    Backdrop(&root->transform(), *eye);

    game->SortHolderPref = HolderTemplate(shelf, kCardSpacing);
    game->prefCard = CardTemplate(shelf);
    game->prefTut = Hand(shelf, 1.2f, /*upright=*/true);
    game->colorBoders.assign(6, nullptr);  // one per class slot; only the count is read

    game->VfxWin = Burst(&root->transform(), "VfxWin", 40, 1.5f, {2.3f, 5, 5.5f});

    GameSounds(*game);
    game->sfxSelectStack = platform::AudioClip::Make("minigame_stack_select", 0.3f);
    game->sfxDownStack = platform::AudioClip::Make("minigame_stack_down", 0.3f);
    game->sfxTranferCard = platform::AudioClip::Make("minigame_card_transfer", 0.3f);
    game->sfxBreakCard = platform::AudioClip::Make("minigame_sort_card_explode", 0.5f);
    return root;
}

}  // namespace CardGameTemplates
