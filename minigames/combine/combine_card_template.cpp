// The combine game's scene object: the ground and the spawn point of the play area, the 2 x 2
// holder near the camera with its slots, drop marker and whole-card display, the camera pose, the
// backdrop, and the piece and hand templates.

#include "minigames/card_game_templates.h"
#include "minigames/combine/combine_card_controller.h"
#include "minigames/combine/tutorial_combine_card.h"
#include "minigames/internal/world_parts.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace CardGameTemplates {

using namespace MiniGameWorldParts;

namespace {

constexpr platform::Vector2 kPiece{1.5f, 2.25f};  // a quarter of a 3 x 4.5 card

// Pieces show a quarter of their picture: the offset picks which.
void QuarterPictures(CardCombine& piece) {
    for (auto* face : {piece.meshForward.Get(), piece.meshBackward.Get()})
        face->sharedMaterial->SetTextureScale(platform::render::Material::kMainTex, {0.5f, 0.5f});
}

CombineHolder* Holder(platform::Transform* root, CombineCardController* game) {
    platform::Transform* node = Node(root, "CombineHolder", {0, 0.02f, -3.5f});
    node->gameObject().SetLayer(Layer(kHolderLayer));
    auto* holder = node->gameObject().AddComponent<CombineHolder>();
    holder->cardController = game;
    holder->boderSize = {3.2f, 0.6f, 4.7f};
    holder->combineSize = {3.0f, 0.35f, 4.5f};
    auto* area = node->gameObject().AddComponent<platform::BoxCollider>(platform::Vector3{3.8f, 0.3f, 5.3f});
    area->SetIsTrigger(true);
    // Slots lie in the plane of this node: their local z is the holder's height. No tray quad under
    // them: the world pass would paint one over the far slots (it orders quads by their centres).
    platform::Transform* plane = Node(node, "Slots");
    plane->SetLocalEulerAngles({90, 0, 0});
    for (size_t i = 0; i < 4; ++i) {
        platform::Transform* slotNode = Node(plane, "Slot" + std::to_string(i));
        auto* slot = slotNode->gameObject().AddComponent<SlotCombine>();
        slot->meshBoder = Quad(slotNode, "Border", {kPiece.x + 0.16f, kPiece.y + 0.16f}, {}, {}, ThemeColor("panel_light"), 0);
        platform::Transform* mask = Node(slotNode, "Mask");
        slot->sprMask = mask;
        slot->sprCard = Quad(mask, "Picture", kPiece, {}, {}, {1, 1, 1, 1}, 5);
        slot->sprCard->gameObject().SetActive(false);
        slot->VFXCombine = Burst(slotNode, "Combine", 6);
        holder->slotCombines[i] = slot;
    }
    platform::Transform* marker = Node(node, "OutLine");
    FlatQuad(marker, "Marker", {kPiece.x + 0.3f, kPiece.y + 0.3f}, {0, -0.14f, 0}, ThemeColor("accent", 0.8f), 1);
    marker->gameObject().SetActive(false);
    holder->outLine = &marker->gameObject();

    CardShape whole;
    whole.size = {1.2f, 1.8f};  // shown at scale 2.5: the card's 3 x 4.5
    whole.rigidbody = true;
    whole.layer = kDefaultLayer;
    CardCombine* complete = Card<CardCombine>(node, "CardComplete", whole);
    complete->transform().SetLocalPosition({0, 2.0f, 0});
    complete->rigidbody->SetUseGravity(false);
    complete->gameObject().SetActive(false);
    holder->CardComplete = complete;
    holder->VFXComplete = Burst(node, "Complete", 30);
    return holder;
}

}  // namespace

platform::GameObject* BuildCombineCardController() {
    DefineLayers();
    platform::GameObject* root = platform::GameObject::Create("CombineCardController");
    auto* game = root->AddComponent<CombineCardController>();
    platform::Transform* shelf = TemplateShelf(&root->transform());

    game->CardHolder = Node(&root->transform(), "CardHolder");
    game->pointSpawnCard = Node(&root->transform(), "PointSpawnCard", {0, 6, 3.5f});
    game->randomRadius = 4.0f;
    game->cardUpDistance = 2.0f;
    game->cardForwardDistance = 1.0f;
    Ground(&root->transform(), {40, 40});
    // Above the near edge of the play area, looking down at 62 degrees: the holder at the bottom of
    // the view, the pieces beyond it.
    platform::Transform* eye = Node(&root->transform(), "TargetCam", {0, 18.5f, -9.4f});
    eye->SetLocalEulerAngles({62, 0, 0});
    game->TargetCam = eye;
    Backdrop(&root->transform(), *eye);
    game->combineHolder = Holder(&root->transform(), game);

    auto* piece = Card<CardCombine>(shelf, "CardCombine", LooseShape(kPiece));
    QuarterPictures(*piece);
    game->prefCard = piece;
    game->prefTut = Hand<TutorialCombineCard>(shelf, 2.0f, /*upright=*/false);
    game->colorBoders.assign(6, nullptr);  // one per class slot; only the count is read

    GameSounds(*game);
    game->sfxPickCard = platform::AudioClip::Make("minigame_card_pick", 0.3f);
    game->sfxReleaseCardOnHolder = platform::AudioClip::Make("minigame_card_release_holder", 0.3f);
    game->sfxReleaseCardGround = platform::AudioClip::Make("minigame_card_release_ground", 0.3f);
    game->sfxCardForceBack = platform::AudioClip::Make("minigame_card_force_back", 0.3f);
    game->sfxCardCombine = platform::AudioClip::Make("minigame_card_combine", 0.3f);
    game->sfxCardComplete = platform::AudioClip::Make("minigame_jigsaw_complete", 0.8f);
    game->sfxCardDrop = platform::AudioClip::Make("minigame_card_drop", 0.5f);
    return root;
}

}  // namespace CardGameTemplates
