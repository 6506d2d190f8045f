// The match game's scene object: the ground and the spawn point (the cards' parent) of the play
// area, the seven-slot tray near the camera with its drop marker, the camera pose, the backdrop,
// and the card, slot and hand templates.

#include "minigames/card_game_templates.h"
#include "minigames/internal/world_parts.h"
#include "minigames/match/match_card_controller.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace CardGameTemplates {

using namespace MiniGameWorldParts;

namespace {

constexpr platform::Vector2 kCard{1.5f, 2.25f};
constexpr float kSlotScale = 0.028f;  // slot units per world unit: 50 units apart is 1.4
constexpr float kSlotStep = 50.0f * kSlotScale;

MatchHolder* Tray(platform::Transform* root, platform::Transform* shelf, MatchCardController* game) {
    platform::Transform* node = Node(root, "MatchHolder", {0, 0.02f, -4.6f});
    node->gameObject().SetLayer(Layer(kHolderLayer));
    auto* tray = node->gameObject().AddComponent<MatchHolder>();
    tray->_cardController = game;
    auto* area = node->gameObject().AddComponent<platform::BoxCollider>(platform::Vector3{kSlotStep * 7 + 0.4f, 0.3f, 2.2f});
    area->SetIsTrigger(true);
    platform::Transform* slots = Node(node, "Slots", {-3 * kSlotStep, 0.15f, 0});
    slots->SetLocalScale(platform::Vector3::one * kSlotScale);
    tray->_pointSpawnSlot = slots;
    tray->_offset = 50.0f;
    tray->_numSlot = 7;

    platform::Transform* slotNode = Node(shelf, "MatchSlot");
    auto* slot = slotNode->gameObject().AddComponent<MatchSlot>();
    // In slot units: a slot a little larger than a card in the tray (scale 0.6).
    FlatQuad(slotNode, "Frame", {46, 66}, {0, -5, 0}, ThemeColor("panel_light"));
    slot->_centerPoint = Node(slotNode, "Center");
    tray->slot = slot;

    platform::Transform* marker = Node(node, "OutLine");
    FlatQuad(marker, "Marker", {1.4f, 1.95f}, {0, -0.12f, 0}, ThemeColor("accent", 0.8f), 1);
    marker->gameObject().SetActive(false);
    tray->_objOutLine = &marker->gameObject();
    return tray;
}

}  // namespace

platform::GameObject* BuildMatchCardController() {
    DefineLayers();
    platform::GameObject* root = platform::GameObject::Create("MatchCardController");
    auto* game = root->AddComponent<MatchCardController>();
    platform::Transform* shelf = TemplateShelf(&root->transform());

    game->CardHolder = Node(&root->transform(), "CardHolder");
    // The cards' parent; their places add its local position once more (0, 6, 4 in the world).
    game->_pointSpawnCard = Node(&root->transform(), "PointSpawnCard", {0, 3, 2});
    game->_randomRadius = 5.0f;
    game->cardUpDistance = 2.0f;
    game->cardForwardDistance = 1.0f;
    game->tutorialPosition = {0, 0.5f, -4.6f};
    Ground(&root->transform(), {40, 40});
    platform::Transform* eye = Node(&root->transform(), "TargetCam", {0, 19.5f, -10.4f});
    eye->SetLocalEulerAngles({62, 0, 0});
    game->TargetCam = eye;
    Backdrop(&root->transform(), *eye);
    game->_matchHolder = Tray(&root->transform(), shelf, game);

    auto* card = Card<CardMatch>(shelf, "CardMatch", LooseShape(kCard));
    card->VFXDone = Burst(&card->transform(), "Done", 12, 0.4f);
    game->prefCard = card;
    game->prefTut = Hand(shelf, 2.0f, /*upright=*/false);
    game->colorBoders.assign(6, nullptr);  // one per class slot; only the count is read

    GameSounds(*game);
    game->sfxPickCard = platform::AudioClip::Make("minigame_card_pick", 0.3f);
    game->sfxReleaseCardOnHolder = platform::AudioClip::Make("minigame_card_release_holder", 0.3f);
    game->sfxReleaseCardGround = platform::AudioClip::Make("minigame_card_release_ground", 0.3f);
    game->sfxCardDrop = platform::AudioClip::Make("minigame_card_drop", 0.5f);
    game->sfxCardForceBack = platform::AudioClip::Make("minigame_card_force_back", 0.3f);
    game->_matchHolder->_completeMatch = platform::AudioClip::Make("minigame_match_complete", 0.6f);
    return root;
}

}  // namespace CardGameTemplates
