// Pieces the 3D scenes of the card games share, for their template builders: the physics layers,
// themed world quads, the ground, a card with its faces, and the tutorial hand. Colours come from
// the theme (data/ui/theme.json) by name; nothing here writes a colour.
//
// A card is a BaseCard-derived component on a root with a box collider (and, when asked, a
// rigid body), and its faces as child quads: "Front" and "Outline" (the class frame, a little
// larger, under the front) on the side that faces the camera, "Back" behind; a card that turns
// face down has a "Cover" behind as well, the card's back as the player sees it. Flat cards lie in
// the x-z plane facing up; upright cards stand in the x-y plane facing the camera (-z).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/tutorial/tutorial.h"
#include "minigames/base_card.h"
#include "minigames/base_mini_game.h"
#include "platform/anim/particle_system.h"
#include "platform/game_object.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/physics/box_collider.h"
#include "platform/render/world_renderer.h"
#include "platform/transform.h"

namespace MiniGameWorldParts {

inline constexpr const char* kCardLayer = "Card";
inline constexpr const char* kGroundLayer = "Ground";
inline constexpr const char* kHolderLayer = "CardHolder";
inline constexpr const char* kDefaultLayer = "Default";

// Names the three game layers (idempotent); the builders call it first.
void DefineLayers();
// The layer number of a name (after DefineLayers).
int Layer(std::string_view name);

// A theme colour by name, with alpha `alpha`.
platform::Color ThemeColor(std::string_view name, float alpha = 1.0f);
// The theme colour of card class `cardClass` ("class_<n>").
platform::Color ClassColor(int cardClass);

// A child node at a local position.
platform::Transform* Node(platform::Transform* parent, const std::string& name, platform::Vector3 localPosition = {});
// A themed quad under `parent` (local pose; `size` in its x-y plane).
platform::render::WorldRenderer* Quad(platform::Transform* parent, const std::string& name, platform::Vector2 size,
                                      platform::Vector3 localPosition, platform::Vector3 localEuler,
                                      platform::Color tint, int sortingOrder = 0);
// A quad lying flat (facing up) at `localPosition`.
platform::render::WorldRenderer* FlatQuad(platform::Transform* parent, const std::string& name, platform::Vector2 size,
                                          platform::Vector3 localPosition, platform::Color tint, int sortingOrder = 0);
// The scene's backdrop: a quad facing the camera pose `eye`, `distance` ahead of it and large
// enough to fill its view, in the theme's background colour. The world pass paints farther quads
// first by their centres, so a backdrop must lie behind everything (a floor under the pieces would
// be painted over what stands farther than its centre).
platform::render::WorldRenderer* Backdrop(platform::Transform* parent, const platform::Transform& eye,
                                          float distance = 80.0f);
// The ground: a solid box on the "Ground" layer whose top is at y = 0 of `parent`. It draws
// nothing (a quad as large as the play area would be painted over the pieces beyond its centre);
// the backdrop is what the player sees behind the pieces.
platform::GameObject* Ground(platform::Transform* parent, platform::Vector2 size);

// A one-shot particle burst under `parent` that waits to be played (not on awake).
platform::ParticleSystem* Burst(platform::Transform* parent, const std::string& name, int count, float duration = 0.5f,
                                platform::Vector3 localPosition = {});
// The music and the start sound every card game plays.
void GameSounds(BaseMiniGame& game);

struct CardShape {
    platform::Vector2 size{1, 1.5f};  // the face
    float thickness = 0.1f;
    bool upright = false;      // in the x-y plane facing -z, else flat facing up
    bool cover = false;        // a card back behind the faces
    bool rigidbody = false;    // a dynamic body (a piece that falls)
    float mass = 1.0f;
    float drag = 0.0f;
    bool keepFlat = false;     // the body never tips over (turns about the vertical only)
    std::string layer = kCardLayer;
};

// A loose card of `size` lying on the play area: a body of mass 50 (the deal's impulse of 500 is
// a fall of 10 units a second), a little drag, never tipping over.
CardShape LooseShape(platform::Vector2 size);

// Fills the template of a card on `object` (which already carries `card`).
void DressCard(platform::GameObject& object, BaseCard& card, const CardShape& shape);
// A card template of type T under `parent`.
template <class T>
T* Card(platform::Transform* parent, const std::string& name, const CardShape& shape) {
    platform::GameObject* object = platform::GameObject::Create(name);
    object->transform().SetParent(parent, false);
    T* card = object->AddComponent<T>();
    DressCard(*object, *card, shape);
    return card;
}

// A tutorial hand template: a pointing hand quad (sprite "icon_hand") of `size` on a Tutorial of
// type T, upright or lying flat, saved hidden.
template <class T = Tutorial>
T* Hand(platform::Transform* parent, float size, bool upright);
platform::GameObject* HandObject(platform::Transform* parent, float size, bool upright);

template <class T>
T* Hand(platform::Transform* parent, float size, bool upright) {
    platform::GameObject* object = HandObject(parent, size, upright);
    return object->AddComponent<T>();
}

// An inactive child that keeps a scene's templates (cards, hands) out of play.
platform::Transform* TemplateShelf(platform::Transform* parent);

}  // namespace MiniGameWorldParts
