// Folder cards/world: the 3D card parts and how they are drawn: card quads and art, the labels that
// follow them, the scene layout and the templates made in code (AddressableCtrl creates them by
// address). Road: CardTemplates::Register at start-up.
//
// CardTemplates: the templates of the 3D card parts, registered in code by asset address: the two
// pack models, the revealed card, the granted ("Unpacked") card and one model per card class;
// and the builders of the pack opening's manager (with its backdrops and overlay) and of the
// collection room. The main scene builds the last two once; the asset loader makes the others.
//
//     CardTemplates::Register(engine.Templates());
//     CardManager* opening = CardTemplates::BuildCardManager();
//     FillCardCtrl* room = CardTemplates::BuildCollectionRoom();
//
// Every part is drawn by the world renderer (textured quads: CardArt's frames, faces, backs and
// pack skins, portraits and class emblems from the sprite library); the texts of a card are its
// labels in the WorldLabelLayer. Layout numbers are in world units (CardSceneLayout).
#pragma once

#include <string>

namespace platform {
class Camera;
class GameObject;
class Templates;
}  // namespace platform

class CardManager;
class FillCardCtrl;

namespace CardTemplates {

inline constexpr const char* kPackAddress = "Assets/_Games/_Content/Prefabs/CardPack";
inline constexpr const char* kSpecialPackAddress = "Assets/_Games/_Content/Prefabs/CardPackSpecial";
inline constexpr const char* kCardAddress = "Assets/_Games/_Content/Prefabs/PromoCard";
// The class model of a card class: "Assets/_Games/_Content/Prefabs/Models/<class value name>".
std::string ModelAddress(int cardClass);

// Registers the pack models, the card objects and the class models (replacing earlier ones).
void Register(platform::Templates& templates);

platform::GameObject* BuildCardPack(bool special);
platform::GameObject* BuildPromoCard();
platform::GameObject* BuildClassModel(int cardClass);
// The manager of the pack opening with its blur, dark backdrop and overlay canvas (hidden).
CardManager* BuildCardManager();
// The collection room with its shelves, stands, title and arrows (hidden until ActiveRoom).
FillCardCtrl* BuildCollectionRoom();
// A main camera at the rig's main pose (CardSceneLayout), for a scene without the home shell's rig.
platform::Camera* BuildMainCamera();

}  // namespace CardTemplates
