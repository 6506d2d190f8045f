/*
 * Assembles the mini-games' world objects in code: nodes, tinted quads, the ground, particle
 * bursts, cards and the tutorial hand. Node is the base of nearly all of it, and Quad adds a
 * renderer with its own material on top. DressCard is the largest user: it takes a CardShape,
 * hangs the faces and outline on an object and stores them in the card's fields, which later card
 * code relies on. DefineLayers has to come before anything that is put on a named layer, because
 * Layer falls back to the default one.
 */
#include "minigames/internal/world_parts.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/ui/sprite.h"
#include "platform/ui/theme.h"

namespace MiniGameWorldParts {

void DefineLayers() {
    platform::LayerMask::Define(kCardLayer);
    platform::LayerMask::Define(kGroundLayer);
    platform::LayerMask::Define(kHolderLayer);
}

int Layer(std::string_view name) {
    const int layer = platform::LayerMask::NameToLayer(name);
    // An unknown name gives a negative index, which cannot be used as a layer; the object then
    // lands on the default layer, where a ray masked to its intended layer does not look for it.
    return layer < 0 ? platform::LayerMask::kDefaultLayer : layer;
}

platform::Color ThemeColor(std::string_view name, float alpha) {
    platform::Color color = platform::ui::Theme::Current().GetColor(name);
    // Replaces the theme colour's own alpha instead of multiplying it.
    color.a = alpha;
    return color;
}

platform::Color ClassColor(int cardClass) {
    // Out-of-range classes take the nearest end: -1 gives class_0 and 14 gives class_11.
    return ThemeColor("class_" + std::to_string(std::clamp(cardClass, 0, 11)));
}

platform::Transform* Node(platform::Transform* parent, const std::string& name, platform::Vector3 localPosition) {
    platform::GameObject* object = platform::GameObject::Create(name);
    // Parented before it is placed, so that localPosition counts from the parent.
    object->transform().SetParent(parent, false);
    object->transform().SetLocalPosition(localPosition);
    return &object->transform();
}

platform::render::WorldRenderer* Quad(platform::Transform* parent, const std::string& name, platform::Vector2 size,
                                      platform::Vector3 localPosition, platform::Vector3 localEuler,
                                      platform::Color tint, int sortingOrder) {
    platform::Transform* node = Node(parent, name, localPosition);
    node->SetLocalEulerAngles(localEuler);
    auto* quad = node->gameObject().AddComponent<platform::render::WorldRenderer>();
    quad->size = size;
    quad->sortingOrder = sortingOrder;
    // A fresh material for each quad, so tinting one does not recolour another.
    quad->sharedMaterial = std::make_shared<platform::render::Material>();
    quad->sharedMaterial->SetMainColor(tint);
    return quad;
}

platform::render::WorldRenderer* FlatQuad(platform::Transform* parent, const std::string& name, platform::Vector2 size,
                                          platform::Vector3 localPosition, platform::Color tint, int sortingOrder) {
    // A quarter turn about x lays the quad down in the x-z plane, so size.y runs along z.
    return Quad(parent, name, size, localPosition, {90, 0, 0}, tint, sortingOrder);
}

platform::render::WorldRenderer* Backdrop(platform::Transform* parent, const platform::Transform& eye, float distance) {
    // The eye's local pose is used, so the backdrop lines up with the view when `parent` has the
    // same frame as the eye's own parent.
    const platform::Quaternion turn = eye.LocalRotation();
    const platform::Vector3 at = eye.LocalPosition() + turn * platform::Vector3::forward * distance;
    // The view at that distance (60 degrees high, a portrait screen), with room to spare.
    const float high = distance * 1.6f;
    // At distance 10 the view is about 11.5 high and the quad 16. The low sorting order keeps it
    // behind the other pieces.
    return Quad(parent, "Backdrop", {high, high}, at, turn.eulerAngles(), ThemeColor("background_bottom"), -100);
}

platform::GameObject* Ground(platform::Transform* parent, platform::Vector2 size) {
    // The box below is 1 high and centred on this node, so half a unit down puts its top face
    // exactly at the parent's height 0.
    platform::Transform* ground = Node(parent, "Ground", {0, -0.5f, 0});
    ground->gameObject().SetLayer(Layer(kGroundLayer));
    ground->gameObject().AddComponent<platform::BoxCollider>(platform::Vector3{size.x, 1.0f, size.y});
    // A quad of its own, invisible, so the world pass does not stand in a panel for the box.
    Quad(ground, "Surface", size, {0, 0.5f, 0}, {90, 0, 0}, ThemeColor("background_bottom", 0.0f));
    return &ground->gameObject();
}

platform::ParticleSystem* Burst(platform::Transform* parent, const std::string& name, int count, float duration,
                                platform::Vector3 localPosition) {
    platform::Transform* node = Node(parent, name, localPosition);
    auto* effect = node->gameObject().AddComponent<platform::ParticleSystem>();
    effect->loop = false;
    effect->duration = duration;
    effect->burstCount = count;
    // Neither looping nor starting by itself, the burst stays silent until a game plays it.
    effect->playOnAwake = false;
    return effect;
}

void GameSounds(BaseMiniGame& game) {
    game.musicMiniGame = platform::AudioClip::Make("music_minigame", 60.0f);
    game.sfxStartGame = platform::AudioClip::Make("minigame_start", 1.0f);
}

CardShape LooseShape(platform::Vector2 size) {
    CardShape shape;
    shape.size = size;
    shape.rigidbody = true;
    shape.mass = 50.0f;
    shape.drag = 0.5f;
    // Has an effect only together with `rigidbody`, since DressCard reads it while setting up the
    // body.
    shape.keepFlat = true;
    return shape;
}

// Fills in meshForward, meshOutLine, meshBackward and collider, and rigidbody just when the shape
// asks for a body; LooseCard checks that field for null before using it.
void DressCard(platform::GameObject& object, BaseCard& card, const CardShape& shape) {
    object.SetLayer(Layer(shape.layer));
    const platform::Vector2 size = shape.size;
    const float half = shape.thickness * 0.5f;
    // Flat: faces in the x-z plane, the front on top. Upright: in the x-y plane, the front toward -z.
    const platform::Vector3 euler = shape.upright ? platform::Vector3{0, 0, 0} : platform::Vector3{90, 0, 0};
    // Turns a distance along the card's front direction into a local position, so the code below
    // serves both orientations: positive is toward the front, negative toward the back.
    auto at = [&](float offset) {
        return shape.upright ? platform::Vector3{0, 0, -offset} : platform::Vector3{0, offset, 0};
    };
    // The front and the outline share one plane a hair outside the card's thickness; sorting
    // orders 2 and 1 put the picture over the frame, so just the rim of the frame shows.
    card.meshForward = Quad(&object.transform(), "Front", size, at(half + 0.002f), euler, {1, 1, 1, 1}, 2);
    // A card of 2 x 3 gets a rim of 0.16 and so an outline of 2.32 x 3.32.
    const float rim = std::min(size.x, size.y) * 0.08f;
    auto frame = std::make_shared<platform::render::Material>(platform::render::Material("_Fontcard"));
    card.meshOutLine = Quad(&object.transform(), "Outline", {size.x + 2 * rim, size.y + 2 * rim}, at(half + 0.002f),
                            euler, {1, 1, 1, 1}, 1);
    // Takes the place of the plain material that Quad made.
    card.meshOutLine->sharedMaterial = frame;
    card.meshBackward = Quad(&object.transform(), "Back", size, at(-half - 0.002f), euler, {1, 1, 1, 1}, 2);
    if (shape.cover) {
        // With a thickness of 0.1 the cover lies at -0.05, the back picture at -0.052 and the
        // emblem at -0.06, each further out than the last.
        Quad(&object.transform(), "Cover", {size.x + 2 * rim, size.y + 2 * rim}, at(-half), euler,
             ThemeColor("panel_light"), 0);
        // The emblem of the card's back, turned with the cover (seen once the card lies face down).
        const float emblem = std::min(size.x, size.y) * 0.55f;
        const platform::Vector3 turned = shape.upright ? platform::Vector3{0, 0, 180} : platform::Vector3{-90, 180, 0};
        Quad(&object.transform(), "Emblem", {emblem, emblem}, at(-half - 0.01f), turned, {1, 1, 1, 1}, 1)->sprite =
            platform::ui::SpriteLibrary::Get("icon_card_common");
    }
    // The thickness goes along the axis the card faces: z when upright, y when flat.
    const platform::Vector3 box = shape.upright ? platform::Vector3{size.x, size.y, shape.thickness}
                                                : platform::Vector3{size.x, shape.thickness, size.y};
    card.collider = object.AddComponent<platform::BoxCollider>(box);
    if (shape.rigidbody) {
        auto* body = object.AddComponent<platform::Rigidbody>();
        body->SetMass(shape.mass);
        body->SetDrag(shape.drag);
        // Rotation about y stays free, so a flat card can spin on the ground but physics cannot
        // tip it over.
        if (shape.keepFlat) body->SetConstraints(platform::kFreezeRotationX | platform::kFreezeRotationZ);
        card.rigidbody = body;
    }
}

platform::GameObject* HandObject(platform::Transform* parent, float size, bool upright) {
    platform::Transform* node = Node(parent, "TutorialHand");
    // The picture sits on a child, so moving or turning the node keeps the tilt that lays it flat.
    // Order 10 draws it over the card parts, which go up to 2.
    auto* hand = Quad(node, "Hand", {size, size}, {}, upright ? platform::Vector3{0, 0, 0} : platform::Vector3{90, 0, 0},
                      {1, 1, 1, 1}, 10);
    hand->sprite = platform::ui::SpriteLibrary::Get("icon_hand");
    // Starts hidden; whoever uses the hand has to show it.
    node->gameObject().SetActive(false);
    return &node->gameObject();
}

platform::Transform* TemplateShelf(platform::Transform* parent) {
    platform::Transform* shelf = Node(parent, "Templates");
    // Templates under an inactive shelf stay out of the scene while their own active flag remains
    // set, so a copy made under an active parent is live at once.
    shelf->gameObject().SetActive(false);
    return shelf;
}

}  // namespace MiniGameWorldParts
