/*
 * Builds the runner's scenes from code: one object tree per track, and a separate skybox, both
 * offered as templates through Register. BuildTrack creates the root with its CardEvolution first
 * and hands that runner to the finish, player and screen builders, which fill in its references.
 * The finish has to be built before the player, because the player's builder stores its card in
 * the finish line. Road, path, items and ground all take their measures from RunnerTrackLayout, so
 * they stay aligned when the layout changes.
 */
#include "minigames/runner/runner_templates.h"

#include <string>

#include "cards/catalogue/e_card_rarity.h"
#include "cards/world/world_label_layer.h"
#include "framework/ui/ui_factory.h"
#include "minigames/internal/screen_parts.h"
#include "minigames/internal/world_parts.h"
#include "minigames/mini_game_address.h"
#include "minigames/runner/card_evolution.h"
#include "minigames/runner/finger_animation.h"
#include "minigames/runner/gate.h"
#include "minigames/runner/path_creator.h"
#include "minigames/runner/path_follower.h"
#include "minigames/runner/player_collisions.h"
#include "minigames/runner/player_movement.h"
#include "minigames/runner/runner_track_layout.h"
#include "minigames/runner/runner_trigger_rule.h"
#include "minigames/runner/saw_trap.h"
#include "platform/anim/animator.h"
#include "platform/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sorting_group.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"

namespace RunnerTemplates {

using namespace MiniGameWorldParts;
using platform::Quaternion;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using platform::ui::TextAnchor;

namespace {

// Uniform scale of the finish node. Positions directly under it are multiplied by this, so the
// enemy card's z of 0.33 lies 4.29 world units from the node.
constexpr float kFinishScale = 13.0f;
constexpr float kEnemyCardZ = 0.33f;    // the enemy card's place in the finish's units
constexpr float kCreatureBack = -0.12f;  // creatures stand behind their cards (finish units)
constexpr float kRunOut = 12.0f;         // path beyond the finish line
// Half the height of the card's border, (1.4 + 0.1) / 2 = 0.75, which puts the border's lower edge
// level with the root. Change it together with the card size.
constexpr float kCardLift = 0.75f;       // the card's face stands on its root
constexpr Vector2 kCardSize{1.0f, 1.4f};
constexpr int kScreenSortingOrder = -5;  // under the dialogs, over the world labels
constexpr Vector2 kReference{540.0f, 960.0f};

// The animal pictures the runner's cards show and its creatures are made of.
constexpr const char* kPictures[] = {"Avartar/7",  "Avartar/8",  "Avartar/9",  "Avartar/10", "Avartar/11",
                                     "Avartar/12", "Avartar/13", "Avartar/14", "Avartar/16", "Avartar/17"};

// The name becomes part of a sprite path, so a number without a name falls back to a usable one.
std::string RarityName(int rarity) {
    return std::string(Tolm::Utils::EnumUtils::GetName(static_cast<ECardRarity>(rarity)).value_or("Common"));
}

// The card's face lies in the quad frame (x right, y up, facing -z); in the card's own frame the
// face looks along +x with its top along -z, so that the finish's pose (the card turned 90 degrees
// about x) shows it upright to the duel camera on the track's right.
Quaternion FaceTurn() { return Quaternion::FromBasis({0, 1, 0}, {0, 0, -1}, {-1, 0, 0}); }

// One rarity's halo and its particle effect. The halo is 0.35 larger than the card both ways and
// lies slightly behind it, so a rim of light shows around the edge. Emission grows with rarity,
// from 4 at rarity 0 to 14 at rarity 5, and rarity 5 takes a colour entry of its own.
platform::ParticleSystem* Glow(Transform* parent, const std::string& name, int rarity) {
    Transform* node = Node(parent, name, {0, 0, 0.02f});
    Quad(node, "Halo", {kCardSize.x + 0.35f, kCardSize.y + 0.35f}, {}, {},
         ThemeColor(rarity == 5 ? "rarity_5_glow" : "rarity_" + std::to_string(rarity), 0.45f), -1);
    auto* effect = node->gameObject().AddComponent<platform::ParticleSystem>();
    effect->loop = true;
    effect->emissionRate = 4.0f + 2.0f * static_cast<float>(rarity);
    return effect;
}

// A runner card: root (the component) > Body (what drops into place at the finish) > Face.
CardMinigameEvolution* BuildCard(Transform* parent, const std::string& name) {
    platform::GameObject* object = platform::GameObject::Create(name);
    object->transform().SetParent(parent, false);
    auto* card = object->AddComponent<CardMinigameEvolution>();
    Transform* body = Node(&object->transform(), "Body");
    Transform* face = Node(body, "Face", {0, 0, -kCardLift});
    face->SetLocalRotation(FaceTurn());
    face->gameObject().AddComponent<platform::render::SortingGroup>();
    // Filled in rarity order, so an effect's index is its rarity.
    for (int rarity = 0; rarity < kCardRarityCount; ++rarity) card->vfxShowUp.emplace_back(Glow(face, "Rarity" + std::to_string(rarity), rarity));
    // The face's quads share one plane, so their last argument has to settle what covers what:
    // halo -1, border 0, header 1, picture 2, star frame 3, stars 4. A new part needs a number
    // that fits this stack.
    card->cardBorderMeshRenderer.emplace_back(Quad(face, "Border", {kCardSize.x + 0.1f, kCardSize.y + 0.1f}, {}, {}, ThemeColor("panel_dark"), 0));
    card->cardMeshRenderer = Quad(face, "Picture", {0.78f, 0.78f}, {0, 0.1f, 0}, {}, ThemeColor("text"), 2);
    card->imgHeader = Quad(face, "Header", {kCardSize.x, kCardSize.y}, {}, {}, ThemeColor("text"), 1);
    card->imgBoderStar = Quad(face, "StarFrame", {0.92f, 0.28f}, {0, -0.5f, 0}, {}, ThemeColor("text"), 3);
    // Both sprite lists are filled in rarity order as well, so a rarity number serves as the index
    // into either.
    for (int rarity = 0; rarity < kCardRarityCount; ++rarity) {
        card->sprHeaders.push_back(platform::ui::SpriteLibrary::Get("Cards/Frame/" + RarityName(rarity) + "_1"));
        card->sprBoderStars.push_back(platform::ui::SpriteLibrary::Get("Cards/BorderRarity/" + RarityName(rarity)));
    }
    for (int i = 0; i < RunnerCardLevel::kMaxLevel; ++i) {
        // The centres fall at -0.3, -0.1, 0.1 and 0.3, symmetric about the frame's middle. At 0.19
        // wide, neighbouring stars stay 0.01 apart and the row fits inside the 0.92 frame.
        platform::render::WorldRenderer* star =
            Quad(face, "Star" + std::to_string(i), {0.19f, 0.19f}, {-0.3f + 0.2f * static_cast<float>(i), -0.5f, 0}, {},
                 ThemeColor("text"), 4);
        star->sprite = platform::ui::SpriteLibrary::Get("icon_star");
        card->_start.emplace_back(&star->gameObject());
    }
    Transform* anchor = Node(face, "PointsAnchor", {0, kCardSize.y * 0.5f + 0.2f, 0});
    card->labelPanel = WorldLabelLayer::Get().AddPanel(*anchor, {0.9f, 0.32f}, {120, 42});
    platform::ui::StyleBoxGraphic* badge = Tolm::Ui::Box(card->labelPanel.Get(), "badge", "gold", "Badge");
    Tolm::Ui::Stretch(Tolm::Ui::RectOf(badge));
    // The initial text matches RunnerCardLevel::kStartPoints.
    card->TextStar = Tolm::Ui::Label(card->labelPanel.Get(), "10", "number", TextAnchor::MiddleCenter, "Points");
    Tolm::Ui::Stretch(Tolm::Ui::RectOf(card->TextStar.Get()));
    return card;
}

// Puts the box and the tag on the same object, because PlayerCollisions reads the tag from the
// object of the collider it touched. The box is returned so that a caller can still shift its
// centre.
platform::BoxCollider* Trigger(Transform* node, Vector3 size, const char* tag) {
    auto* box = node->gameObject().AddComponent<platform::BoxCollider>(size);
    box->SetIsTrigger(true);
    node->gameObject().SetTag(tag);
    return box;
}

void Road(Transform* root) {
    Transform* road = Node(root, "Road");
    const float length = RunnerTrackLayout::kFinishZ + kRunOut;
    // Short tiles: the world pass orders quads by their centres, and one long road would be
    // painted over everything standing beyond its middle.
    int index = 0;
    // z is a tile's centre: the first tile covers 0 to 2, the next 2 to 4, and so on without gaps.
    // The index alternates the two colours and also names the rails.
    for (float z = 1.0f; z < length; z += 2.0f, ++index) {
        FlatQuad(road, "Tile" + std::to_string(index), {RunnerTrackLayout::kTrackWidth, 2.0f}, {0, 0, z},
                 ThemeColor(index % 2 == 0 ? "panel" : "panel_light"), 0);
        // A rail is 0.2 wide and its centre lies 0.1 outside the road's edge, so its inner side
        // meets the tiles.
        for (float side : {-1.0f, 1.0f}) {
            FlatQuad(road, "Rail" + std::to_string(index) + (side < 0 ? "L" : "R"), {0.2f, 2.0f},
                     {side * (RunnerTrackLayout::kTrackWidth * 0.5f + 0.1f), 0.01f, z}, ThemeColor("accent_dark"), 1);
        }
    }
}

void Star(Transform* parent, const RunnerTrackItem& item, int index) {
    // The height of 0.7 equals that of the player's Steer node, so the pick-up's box and the
    // card's box are level with each other.
    Transform* node = Node(parent, "Star" + std::to_string(index), {item.x, 0.7f, item.z});
    Trigger(node, {0.8f, 0.8f, 0.8f}, RunnerTags::kSize);
    Quad(node, "Picture", {0.7f, 0.7f}, {}, {}, ThemeColor("text"), 0)->sprite = platform::ui::SpriteLibrary::Get("icon_star");
}

void BuildGate(Transform* parent, const RunnerTrackItem& item, int index) {
    Transform* node = Node(parent, "Gate" + std::to_string(index), {item.x, 0.0f, item.z});
    auto* gate = node->gameObject().AddComponent<Gate>();
    gate->gateOperation = item.operation;
    gate->value = item.value;
    // The box is 1.6 high and centred at 0.8, so it reaches from the ground upwards. The tag makes
    // PlayerCollisions look for the Gate, which sits on this same node.
    Trigger(node, {2.3f, 1.6f, 0.6f}, RunnerTags::kGate)->SetCenter({0, 0.8f, 0});
    // The order matters: RunnerGateFace::MaterialIndex gives 0 for a gain and 1 for a loss, so the
    // success look must be added first. Each pass adds one translucent material for the field and
    // one darker material for the posts.
    for (const char* look : {"success", "danger"}) {
        auto field = std::make_shared<platform::render::Material>();
        field->SetMainColor(ThemeColor(look, 0.45f));
        gate->operationTypeMaterial.push_back(field);
        auto post = std::make_shared<platform::render::Material>();
        post->SetMainColor(ThemeColor(std::string(look) + "_dark"));
        gate->operationTypeMaterials.push_back(post);
    }
    gate->forceField = Quad(node, "Field", {2.2f, 1.5f}, {0, 0.85f, 0}, {}, ThemeColor("text"), 0);
    // A post spans 1.05 to 1.19 from the middle and so overlaps the field's edge at 1.1. The small
    // negative z puts it in front of the field as seen by the approaching card.
    for (float side : {-1.0f, 1.0f}) {
        gate->forceFields.emplace_back(
            Quad(node, side < 0 ? "PostL" : "PostR", {0.14f, 1.8f}, {side * 1.12f, 0.9f, -0.01f}, {}, ThemeColor("text"), 1));
    }
    Transform* anchor = Node(node, "LabelAnchor", {0, 1.05f, 0});
    gate->labelPanel = WorldLabelLayer::Get().AddPanel(*anchor, {1.3f, 0.6f}, {120, 56});
    // The text starts empty; the sign and value belong to the operation, which
    // Gate::AssignOperation puts on show.
    gate->operationText = Tolm::Ui::Label(gate->labelPanel.Get(), "", "heading", TextAnchor::MiddleCenter, "Operation");
    Tolm::Ui::Stretch(Tolm::Ui::RectOf(gate->operationText.Get()));
}

void BuildSaw(Transform* parent, const RunnerTrackItem& item, int index) {
    Transform* node = Node(parent, "SawTrap" + std::to_string(index), {0, 0, item.z});
    auto* trap = node->gameObject().AddComponent<SawTrap>();
    // The same limit bounds the card's steering, so the two edges mark the full range of offsets
    // the card can take. The item's x is not used: a saw is centred on the track.
    const float reach = RunnerTrackLayout::kLimitX;
    trap->edges.emplace_back(Node(node, "Edge0", {-reach, 0.7f, 0}));
    trap->edges.emplace_back(Node(node, "Edge1", {reach, 0.7f, 0}));
    Transform* saw = Node(node, "Saw", {-reach, 0.7f, 0});
    // The trigger sits on the saw's node, not on the trap's, so the box goes wherever that node is
    // moved.
    Trigger(saw, {1.0f, 1.0f, 0.5f}, RunnerTags::kSaw);
    Quad(saw, "Blade", {1.1f, 1.1f}, {}, {}, ThemeColor("text"), 0)->sprite = platform::ui::SpriteLibrary::Get("icon_runner_saw");
    trap->sawObject = saw;
    trap->rotationSpeed = 240.0f;
    trap->delayTime = 0.15f;
    trap->movementSpeed = 0.6f;
    // The groove runs 0.3 beyond each edge.
    FlatQuad(node, "Groove", {reach * 2.0f + 0.6f, 0.25f}, {0, 0.02f, 0}, ThemeColor("danger_dark"), 1);
}

void Block(Transform* parent, const RunnerTrackItem& item, int index) {
    // At a height of 0.6 the 1.2 high wall stands on the ground, and the trigger has the same
    // width and height as the picture.
    Transform* node = Node(parent, "Obstacle" + std::to_string(index), {item.x, 0.6f, item.z});
    Trigger(node, {1.6f, 1.2f, 0.6f}, RunnerTags::kObstacle);
    Quad(node, "Wall", {1.6f, 1.2f}, {}, {}, ThemeColor("text"), 0)->sprite = platform::ui::SpriteLibrary::Get("icon_runner_block");
}

void Items(Transform* root, int32_t track) {
    Transform* items = Node(root, "Items");
    // Counts items of every kind together, so a star, a gate and a star become Star0, Gate1 and
    // Star2. Names therefore stay unique within a track.
    int index = 0;
    for (const RunnerTrackItem& item : RunnerTrackLayout::Items(track)) {
        switch (item.kind) {
            case RunnerTrackItem::Kind::Star: Star(items, item, index); break;
            case RunnerTrackItem::Kind::Gate: BuildGate(items, item, index); break;
            case RunnerTrackItem::Kind::Saw: BuildSaw(items, item, index); break;
            case RunnerTrackItem::Kind::Obstacle: Block(items, item, index); break;
        }
        ++index;
    }
}

// A node under the finish that is in world units again.
Transform* WorldUnits(Transform* finish, const std::string& name, Vector3 localPosition) {
    Transform* node = Node(finish, name, localPosition);
    // Cancels the finish's scale for everything below this node, so sizes there are plain world
    // sizes. The node's own position is still in finish units: a local y of 0.3 puts the confetti
    // 3.9 world units up.
    node->SetLocalScale(Vector3::one * (1.0f / kFinishScale));
    return node;
}

// Builds one animal whose picture and attack sound share the index, which must lie within
// kPictures. The show-up state carries the event that names the attack, and the attack state
// places its sound at 0.4, ahead of the effect at 0.5.
_AnimatorAnimal* Creature(Transform* finish, int index) {
    Transform* node = WorldUnits(finish, "Creature" + std::to_string(index), {});
    auto* animal = node->gameObject().AddComponent<_AnimatorAnimal>();
    auto* animator = node->gameObject().AddComponent<platform::Animator>();
    animator->AddState("Idle", 1.0f).loop = true;
    animator->AddState(_AnimatorAnimal::kShowUp, 0.6f);
    animator->AddEvent(_AnimatorAnimal::kShowUp, 1.0f, "PlayAttack");
    animator->AddState(_AnimatorAnimal::kAttack, 0.8f);
    animator->AddEvent(_AnimatorAnimal::kAttack, 0.4f, "AttackSound");
    animator->AddEvent(_AnimatorAnimal::kAttack, 0.5f, "SpawnVFX");
    Transform* model = Node(node, "Model", {0, 2.2f, 0});  // standing over its card
    model->SetLocalEulerAngles({0, 90, 0});
    Quad(model, "Picture", {1.5f, 1.5f}, {}, {}, ThemeColor("text"), 0)->sprite = platform::ui::SpriteLibrary::Get(kPictures[index]);
    // The hit burst is a child of this point, so it plays where the attack lands, 0.6 in front of
    // the animal's node.
    animal->_pointAttack = Node(node, "PointAttack", {0, 2.2f, 0.6f});
    animal->hitEffect = Burst(animal->_pointAttack.Get(), "Hit", 12, 0.3f);
    animal->_nameSoundAttack = RunnerSounds::AttackSound(index);
    return animal;
}

FinishLine* Finish(Transform* root, CardEvolution* runner) {
    const float z = RunnerTrackLayout::kFinishZ;
    Transform* gateNode = Node(root, "FinishTrigger", {0, 0.7f, z});
    // The trigger spans the full width of the road, and its tag leads PlayerCollisions to start
    // the duel.
    Trigger(gateNode, {RunnerTrackLayout::kTrackWidth, 1.4f, 0.6f}, RunnerTags::kFinish);
    Transform* banner = Node(root, "FinishBanner", {0, 0, z});
    // Ten squares of 0.5, centred from -2.25 to 2.25, make a chequered line five units wide.
    for (int i = 0; i < 10; ++i) {
        FlatQuad(banner, "Check" + std::to_string(i), {0.5f, 0.5f}, {-2.25f + 0.5f * static_cast<float>(i), 0.02f, 0},
                 ThemeColor(i % 2 == 0 ? "text" : "panel_dark"), 2);
    }
    for (float side : {-1.0f, 1.0f}) Quad(banner, side < 0 ? "PostL" : "PostR", {0.2f, 2.6f}, {side * 2.6f, 1.3f, 0}, {}, ThemeColor("accent"), 0);
    Quad(banner, "Top", {5.4f, 0.5f}, {0, 2.6f, 0}, {}, ThemeColor("accent"), 1);

    // The duel's place lies 3 units past the trigger, inside the 12 units of path that continue
    // beyond the finish line.
    Transform* node = Node(root, "FinishLine", {0, 0, z + 3.0f});
    node->SetLocalScale(Vector3::one * kFinishScale);
    auto* finish = node->gameObject().AddComponent<FinishLine>();
    // The player's place comes first, so index 0 is the player and index 1 the enemy in both
    // effect lists. The exact float comparison below holds because the list contains that very
    // constant.
    for (float cardZ : {FinishLine::kPlayerCardPlace.z, kEnemyCardZ}) {
        Transform* spot = WorldUnits(node, cardZ == kEnemyCardZ ? "ShowUpEnemy" : "ShowUpPlayer", {kCreatureBack, 0, cardZ});
        finish->vfxShowUp.emplace_back(Burst(spot, "Effect", 20, 0.6f));
        finish->vfxConfetis.emplace_back(Burst(WorldUnits(node, "Confetti", {0, 0.3f, cardZ}), "Effect", 30, 1.0f));
    }
    finish->vfxExplosion = Burst(WorldUnits(node, "Explosion", {}), "Effect", 40, 0.8f);
    // The stage the duel stands on.
    FlatQuad(WorldUnits(node, "Stage", {-0.06f, 0, 0.24f}), "Floor", {4.2f, 4.6f}, {0, 0.03f, 0}, ThemeColor("panel_dark"), 3);

    CardMinigameEvolution* enemy = BuildCard(node, "EnemyCard");
    enemy->transform().SetLocalPosition({0, 0, kEnemyCardZ});
    // Undoes the finish's scale, so the enemy card has the same size as the player's. Its position
    // above remains in finish units.
    enemy->transform().SetLocalScale(Vector3::one * (1.0f / kFinishScale));
    enemy->transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    // Child 0 is Body, the one direct child BuildCard gives a card's root. Adding another child
    // ahead of it there would move the wrong node here.
    Transform& body = enemy->transform().GetChild(0);
    body.SetLocalPosition({0, 0, -3.0f});  // above its place (the card's -z is up)
    body.SetLocalRotation(Quaternion::Euler(0, 0, 180));
    runner->enemyCardEvolution = enemy;
    // Creatures follow the order of kPictures, as do the runner's card icons in BuildTrack, so one
    // index selects a picture and its matching animal.
    for (int i = 0; i < static_cast<int>(std::size(kPictures)); ++i) finish->animatorAnimals.emplace_back(Creature(node, i));
    return finish;
}

void Player(Transform* root, CardEvolution* runner, PathCreator* path, FinishLine* finish) {
    // Each level of the tree carries one motion: Player follows the path, Pivot slides sideways,
    // Model rolls and flips, and the card hangs below. Keeping them apart stops one motion from
    // overwriting another's transform.
    Transform* player = Node(root, "Player");
    auto* follower = player->gameObject().AddComponent<PathFollower>();
    follower->pathCreator = path;
    follower->runner = runner;
    follower->speed = 5.0f;
    auto* movement = player->gameObject().AddComponent<PlayerMovement>();
    movement->limitX = RunnerTrackLayout::kLimitX;
    movement->sidewaySpeed = 6.0f;
    movement->angle = 10.0f;

    // The pivot moves along its local y: its parent is turned so that y is the track's right.
    Transform* steer = Node(player, "Steer", {0, 0.7f, 0});
    // Turning by -90 degrees about z sends local y to the right, so a pivot offset of 1 in y moves
    // the card one unit along x.
    steer->SetLocalEulerAngles({0, 0, -90});
    Transform* pivot = Node(steer, "Pivot");
    auto* body = pivot->gameObject().AddComponent<platform::Rigidbody>();
    // PlayerMovement writes the pivot's position directly, so neither forces nor gravity may move
    // the body as well.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // A trigger too: a solid box with nothing drawn would be drawn as a placeholder panel.
    pivot->gameObject().AddComponent<platform::BoxCollider>(Vector3{1.3f, 0.6f, 0.6f})->SetIsTrigger(true);
    auto* collisions = pivot->gameObject().AddComponent<PlayerCollisions>();
    collisions->runner = runner;
    Transform* model = Node(pivot, "Model");
    // Cancels the -90 degrees of Steer and stands the model upright. PlayerMovement adds its roll
    // to this angle: with 10 degrees per unit, an offset of 1 gives 80.
    model->SetLocalEulerAngles({0, 0, 90});
    auto* animator = model->gameObject().AddComponent<platform::Animator>();
    animator->AddState("Idle", 1.0f).loop = true;
    animator->AddState(PlayerCollisions::kFlipState, 0.4f);
    collisions->playerAnim = animator;
    // Steer is at 0.7, so lowering the holder by 0.6 leaves the card's root 0.1 above the road.
    Transform* holder = Node(model, "CardHolder", {0, -0.6f, 0});
    CardMinigameEvolution* card = BuildCard(holder, "PlayerCard");
    // Cancels the turn BuildCard gives the face. The player's card then looks back along the
    // track, towards the camera behind it, with its top up.
    card->transform().SetLocalRotation(Quaternion::Inverse(FaceTurn()));
    collisions->cardEvolution = card;
    collisions->vfxUp = Burst(model, "VfxUp", 16, 0.5f, {0, 0.4f, 0});
    collisions->vfxDown = Burst(model, "VfxDown", 16, 0.5f, {0, 0.4f, 0});
    movement->playerModel = model;
    movement->playerModelPivot = pivot;
    runner->cardEvolution = card;
    finish->cardPlayer = &card->transform();

    // The rig hangs on Player, outside Steer, so it travels along the track without sharing the
    // card's sideways slide. It sits 5 units up and 6.8 behind, tilted 28 degrees downwards.
    Transform* rig = Node(player, "CameraHolder", {0, 5.0f, -6.8f});
    rig->SetLocalEulerAngles({28, 0, 0});
    auto* holderRig = rig->gameObject().AddComponent<CameraHolder>();
    holderRig->player = player;
    Transform* shake = Node(rig, "Shake");
    platform::GameObject* eye = platform::GameObject::Create("RunnerCamera");
    eye->transform().SetParent(shake, false);
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 1200.0f;
    camera->backgroundColor = ThemeColor("background_top");
    holderRig->camera = camera;
    runner->cameraFollow = holderRig;
}

void Screen(Transform* root, CardEvolution* runner) {
    platform::ui::RectTransform* canvasRoot = platform::ui::RectTransform::Create("RunnerScreen", root);
    auto* canvas = canvasRoot->gameObject().AddComponent<platform::ui::Canvas>();
    canvas->sortingOrder = kScreenSortingOrder;
    canvasRoot->gameObject().AddComponent<platform::ui::CanvasScaler>()->referenceResolution = kReference;

    // The start panel holds everything seen before the run: the title, the hint, the button and
    // the moving finger.
    platform::ui::RectTransform* start = Tolm::Ui::Rect(canvasRoot, "StartPanel", kReference);
    Tolm::Ui::Stretch(start);
    platform::ui::StyleBoxGraphic* intro = Tolm::Ui::Panel(start, {}, "Intro");
    platform::ui::RectTransform* introRect = Tolm::Ui::RectOf(intro);
    MiniGameScreenParts::Anchor(introRect, {0.5f, 1.0f}, {0, -185});
    introRect->SetSizeDelta({500, 170});
    platform::ui::Text* title = Tolm::Ui::Label(introRect, "CARD EVOLUTION", "title", TextAnchor::MiddleCenter, "Title");
    MiniGameScreenParts::Place(&title->rectTransform(), {0, 38}, {470, 56});
    platform::ui::Text* hint = Tolm::Ui::Label(introRect, "Hold and slide to steer your card.\nStars and green gates make it evolve!",
                                               "body", TextAnchor::MiddleCenter, "Hint");
    MiniGameScreenParts::Place(&hint->rectTransform(), {0, -36}, {470, 70});
    Tolm::Ui::ButtonView button = Tolm::Ui::MakeButton(start, "TAP TO START", "primary", "Start");
    MiniGameScreenParts::Anchor(button.rect, {0.5f, 0.0f}, {0, 190});
    button.rect->SetSizeDelta({320, 92});
    runner->btnStart = button.rect->gameObject().AddComponent<PointerDownTrigger>();
    // The finger that shows the slide, between two marks either side of the middle.
    platform::ui::Image* finger = Tolm::Ui::Icon(start, "icon_hand", 84, "Finger");
    MiniGameScreenParts::Anchor(&finger->rectTransform(), {0.5f, 0.0f}, {0, 330});
    auto* slide = finger->gameObject().AddComponent<FingerAnimation>();
    // Both marks are at the finger's own height of 330, so the slide between them is level. The
    // left one is added first.
    for (float x : {-150.0f, 150.0f}) {
        platform::ui::RectTransform* mark = Tolm::Ui::Rect(start, x < 0 ? "FingerLeft" : "FingerRight", {10, 10});
        MiniGameScreenParts::Anchor(mark, {0.5f, 0.0f}, {x, 330});
        slide->destinations.emplace_back(mark);
    }

    platform::ui::StyleBoxGraphic* panel = Tolm::Ui::Panel(canvasRoot, {}, "UIStats");
    platform::ui::RectTransform* stats = Tolm::Ui::RectOf(panel);
    MiniGameScreenParts::Anchor(stats, {0.5f, 1.0f}, {0, -110});
    stats->SetSizeDelta({480, 120});
    auto* statsPanel = panel->gameObject().AddComponent<RunnerStatsPanel>();
    // Adds one side's caption with an empty value below it and returns the value label, which the
    // panel fills later. Sides 190 wide at -130 and 130 end at -35 and 35, exactly where the 70
    // wide "VS" begins.
    const auto side = [stats](const char* heading, float x, const char* name) {
        platform::ui::Text* caption = Tolm::Ui::Label(stats, heading, "caption", TextAnchor::MiddleCenter, std::string(name) + "Caption");
        MiniGameScreenParts::Place(&caption->rectTransform(), {x, 24}, {190, 30});
        platform::ui::Text* value = Tolm::Ui::Label(stats, "", "number", TextAnchor::MiddleCenter, name);
        MiniGameScreenParts::Place(&value->rectTransform(), {x, -18}, {190, 36});
        return value;
    };
    statsPanel->playerLabel = side("YOUR CARD", -130, "Player");
    statsPanel->enemyLabel = side("RIVAL", 130, "Enemy");
    platform::ui::Text* versus = Tolm::Ui::Label(stats, "VS", "heading", TextAnchor::MiddleCenter, "Versus");
    MiniGameScreenParts::Place(&versus->rectTransform(), {0, 0}, {70, 50});
    // Hidden until RunnerStatsPanel::Show has filled the labels and activates the object.
    panel->gameObject().SetActive(false);
    runner->UIStats = statsPanel;
}

}  // namespace

platform::GameObject* BuildTrack(int32_t track) {
    DefineLayers();
    platform::GameObject* rootObject = platform::GameObject::Create("CardEvolution" + std::to_string(track));
    Transform* root = &rootObject->transform();
    // Created before the other parts, since the finish, player and screen builders all write their
    // references into it.
    auto* runner = rootObject->AddComponent<CardEvolution>();
    auto* path = Node(root, "Path")->gameObject().AddComponent<PathCreator>();
    // A straight line as long as the road. Followers register for path changes in Start, so
    // setting the path here needs no listener.
    path->SetPath(RunnerPath({{0, 0, 0}, {0, 0, RunnerTrackLayout::kFinishZ + kRunOut}}));
    Road(root);
    Items(root, track);
    FinishLine* finish = Finish(root, runner);
    Player(root, runner, path, finish);
    Screen(root, runner);
    runner->finishLine = finish;
    for (const char* picture : kPictures) runner->spriteCardIcons.push_back(platform::ui::SpriteLibrary::Get(picture));
    return rootObject;
}

platform::GameObject* BuildSkybox() {
    platform::GameObject* root = platform::GameObject::Create("Skybox");
    Transform* sky = &root->transform();
    // Far and large, so the world pass (which orders quads by their centres) paints them first.
    // The ground around the road in strips across the track: the world pass leaves out a quad
    // with a corner behind the camera, so one large floor would vanish as soon as the camera is
    // over it.
    constexpr float kStrip = 4.0f, kSide = 60.0f, kRoadHalf = RunnerTrackLayout::kTrackWidth * 0.5f + 0.2f;
    // The same sum as in Road and in the path, so the ground strips line up with the road's end.
    const float roadEnd = RunnerTrackLayout::kFinishZ + kRunOut;
    int index = 0;
    // z is a strip's near edge, which is why the quads below add half a strip to reach their
    // centres. The ground begins 8 units before the start and continues about 40 past the road.
    for (float z = -8.0f; z < roadEnd + 40.0f; z += kStrip, ++index) {
        // The middle is left open only where the road covers a strip's whole length: the one from
        // -4 to 0 is filled, the one from 0 to 4 is not. A strip that only partly overlaps the
        // road is drawn too, and lies 0.05 lower.
        const bool underRoad = z >= 0.0f && z + kStrip <= roadEnd;
        const Vector2 side{kSide, kStrip};
        // Moving the centre out by half of kSide brings the strip's inner edge to kRoadHalf, which
        // is the rail's outer edge.
        FlatQuad(sky, "GroundL" + std::to_string(index), side, {-kRoadHalf - kSide * 0.5f, -0.05f, z + kStrip * 0.5f},
                 ThemeColor("background_bottom"), -100);
        FlatQuad(sky, "GroundR" + std::to_string(index), side, {kRoadHalf + kSide * 0.5f, -0.05f, z + kStrip * 0.5f},
                 ThemeColor("background_bottom"), -100);
        if (!underRoad) {
            FlatQuad(sky, "GroundM" + std::to_string(index), {kRoadHalf * 2.0f, kStrip}, {0, -0.05f, z + kStrip * 0.5f},
                     ThemeColor("background_bottom"), -100);
        }
    }
    // The backdrops are 700 high and centred at 100, so they reach from -250 to 450 and extend
    // well below the ground. At z = 650 the front one lies within the camera's far plane of 1200.
    Quad(sky, "Ahead", {1600, 700}, {0, 100, 650}, {}, ThemeColor("background_top"), -100);
    Quad(sky, "Left", {1600, 700}, {-400, 100, 250}, {0, 90, 0}, ThemeColor("background_top"), -100);
    return root;
}

void Register(platform::Templates& templates) {
    // Track numbers start at 1. The factory captures its number by value, because it may be called
    // after this loop has ended, and each call builds a new tree.
    for (int32_t track = 1; track <= RunnerTrackLayout::kTracks; ++track)
        templates.Register(MiniGameAddress::RunnerAddress(track), [track] { return BuildTrack(track); });
    templates.Register(kSkyboxPath, BuildSkybox);
}

}  // namespace RunnerTemplates
