/*
 * Builds the objects of the card screens in code: the revealed card, the packs, the class models,
 * the opening manager, the collection room and the main camera. The builders create a root, add
 * components, hang quads under it through Child and Quad, and store the results in the components'
 * fields. Register ties the card, pack and model builders to addresses; packs, manager and room
 * keep only those address strings, so both sides have to use the same constants or ModelAddress.
 * Parts are layered twice, by local z (smaller is nearer the viewer) and by sortingOrder, and the
 * two should be changed together.
 */
#include "cards/world/card_templates.h"

#include <array>
#include <string>

#include "cards/opening/anim_idle.h"
#include "cards/world/card_art.h"
#include "cards/opening/card_manager.h"
#include "cards/opening/card_pack.h"
#include "cards/world/card_quads.h"
#include "cards/world/card_scene_layout.h"
#include "cards/opening/card_tilt.h"
#include "cards/room/check_show_card.h"
#include "cards/catalogue/e_card_class.h"
#include "cards/catalogue/e_card_rarity.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/room/model_preview.h"
#include "cards/opening/promo_card.h"
#include "cards/world/world_label_layer.h"
#include "framework/events/event_manager.h"
#include "framework/ui/card_view.h"
#include "framework/ui/ui_factory.h"
#include "framework/utils/enum_utils.h"
#include "platform/anim/particle_system.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sorting_group.h"
#include "platform/render/world_renderer.h"
#include "platform/templates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/theme.h"

namespace CardTemplates {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using platform::render::Material;
using platform::render::WorldRenderer;
namespace layout = CardSceneLayout;

platform::Color ThemeColor(const std::string& name, float alpha = -1) {
    platform::Color c = platform::ui::Theme::Current().GetColor(name);
    // A negative alpha, the default, keeps the theme's own; 0 is a real value and makes the colour
    // fully clear.
    if (alpha >= 0) c.a = alpha;
    return c;
}

GameObject* Child(platform::Transform* parent, std::string name, Vector3 localPosition = {}) {
    GameObject* object = GameObject::Create(std::move(name));
    // Passing false keeps the local values instead of the world pose, so the child follows its
    // parent's position, turn and scale. Without a parent the object stays at the scene root and
    // localPosition is its world position.
    if (parent) object->transform().SetParent(parent, false);
    object->transform().SetLocalPosition(localPosition);
    return object;
}

// A quad of `size` drawing `material`'s main texture (or the flat colour when it has none).
WorldRenderer* Quad(platform::Transform* parent, std::string name, Vector2 size, Vector3 localPosition,
                    std::shared_ptr<Material> material, int sortingOrder = 0) {
    GameObject* object = Child(parent, std::move(name), localPosition);
    auto* quad = object->AddComponent<WorldRenderer>();
    quad->size = size;
    quad->sortingOrder = sortingOrder;
    // Textured and Flat make a new material on each call, so quads built here do not share one
    // even when they show the same cached texture.
    quad->sharedMaterial = std::move(material);
    return quad;
}

std::shared_ptr<Material> Textured(std::shared_ptr<const platform::Texture> texture, std::string_view slot = Material::kMainTex) {
    // The same slot name goes to the constructor and to SetTexture, so the picture lands in the
    // slot the material was made for.
    auto material = std::make_shared<Material>(slot);
    material->SetTexture(slot, std::move(texture));
    return material;
}

std::shared_ptr<Material> Flat(platform::Color colour) {
    auto material = std::make_shared<Material>();
    material->SetMainColor(colour);
    return material;
}

std::string ClassName(int cardClass) {
    const auto name = Tolm::Utils::EnumUtils::GetName(static_cast<ECardClass>(cardClass));
    // A class value without a name falls back to its number as text. The result is used in object
    // names, model addresses and sprite paths, so renaming an enum value also changes which sprite
    // is looked up.
    return name ? *name : std::to_string(cardClass);
}

// A bright burst that a card's numbered events play.
platform::ParticleSystem* Sparkle(platform::Transform* parent, Vector3 at) {
    auto* sparkle = Child(parent, "Sparkle", at)->AddComponent<platform::ParticleSystem>();
    // Nothing is emitted until Play is called, and then just one burst of 12, because the steady
    // emission rate is 0 and the system does not loop.
    sparkle->playOnAwake = false;
    sparkle->loop = false;
    sparkle->duration = 0.6f;
    sparkle->burstCount = 12;
    sparkle->emissionRate = 0;
    sparkle->startLifetime = 0.5f;
    return sparkle;
}

// ---- the revealed card ----

// The card's texts and icons on its label panel, laid out as the themed card view lays out its
// own (rarity on top, portrait well left clear for the 3D picture, stars, name plate, stats).
void BuildCardLabels(PromoCard& card, platform::ui::RectTransform* panel) {
    using namespace Tolm::Ui;
    // With zero offset and zero size delta the rect fills exactly its anchor fractions of the
    // parent. On a 150 x 216 panel, anchors from 0.05 to 0.95 give a width of 135, and the layout
    // follows any other panel size.
    auto place = [](RectTransform* rect, Vector2 min, Vector2 max) {
        rect->SetAnchors(min, max);
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
        return rect;
    };
    auto plate = [&](const char* name, Vector2 min, Vector2 max) {
        StyleBoxGraphic* box = Box(panel, "card_plate", {}, name);
        box->raycastTarget = false;
        place(RectOf(box), min, max);
        return RectOf(box);
    };
    auto fitted = [&](RectTransform* parent, std::string_view style, const char* name) {
        Text* label = Label(parent, "", style, TextAnchor::MiddleCenter, name);
        place(RectOf(label), {0.03f, 0}, {0.97f, 1});
        label->raycastTarget = false;
        label->resizeTextForBestFit = true;
        label->resizeTextMaxSize = label->FontSize();
        // Long texts may shrink to three fifths of the style's size but not below 8: a size of 20
        // can go down to 12, while 12 would give 7 and stops at 8.
        label->resizeTextMinSize = std::max(8, label->FontSize() * 3 / 5);
        return label;
    };
    RectTransform* top = plate("Top", {0.05f, 0.905f}, {0.95f, 0.985f});
    card.iconClass = Icon(top, "", 18, "Class");
    place(RectOf(card.iconClass.Get()), {0.0f, 0.0f}, {0.16f, 1.0f});
    card.iconRarity = Icon(top, "", 18, "RarityIcon");
    place(RectOf(card.iconRarity.Get()), {0.84f, 0.0f}, {1.0f, 1.0f});
    card.iconClass->raycastTarget = card.iconRarity->raycastTarget = false;

    card.starsText = fitted(plate("Stars", {0.12f, 0.315f}, {0.88f, 0.415f}), "card_star", "Stars");
    card.nameText = fitted(plate("NamePlate", {0.05f, 0.17f}, {0.95f, 0.305f}), "card_name", "Name");
    card.attackText = StatPill(panel, "atk", {0.04f, 0.025f}, {0.49f, 0.155f}, "Atk");
    card.healthText = StatPill(panel, "hp", {0.51f, 0.025f}, {0.96f, 0.155f}, "Hp");

    BadgeView isNew = MakeBadge(panel, "NEW", "success", "NewNote");
    // The right anchor of 1.02 lets the badge hang over the card's edge by 2 percent of its width,
    // 3 units on a 150 wide panel.
    place(isNew.rect, {0.55f, 0.80f}, {1.02f, 0.92f});
    card.cardNewNotify = &isNew.rect->gameObject();
    BadgeView owned = MakeBadge(panel, "+0 \U0001F48E", "gold", "DuplicateNote");
    place(owned.rect, {0.40f, 0.80f}, {1.02f, 0.92f});
    card.dulicateNotify = &owned.rect->gameObject();
    card.duplicateGemsText = owned.label;
    // Both badges cover the same corner (0.80 to 0.92 in height, overlapping from 0.55 to 1.02 in
    // width), so they start hidden and would collide if shown together.
    card.cardNewNotify->SetActive(false);
    card.dulicateNotify->SetActive(false);
}

}  // namespace

std::string ModelAddress(int cardClass) { return "Assets/_Games/_Content/Prefabs/Models/" + ClassName(cardClass); }

GameObject* BuildPromoCard() {
    GameObject* root = GameObject::Create("PromoCard");
    auto* card = root->AddComponent<PromoCard>();
    const Vector2 size{layout::kCardWidth, layout::kCardHeight};
    // One collider serves both the card and its tilt. It is as large as the card's quad and sits
    // on the root, while the pictures hang under Graphic.
    card->collider = root->AddComponent<platform::BoxCollider>(Vector3(size.x, size.y, 0.05f));
    auto* tilt = root->AddComponent<CardTilt>();
    tilt->collider = card->collider;
    tilt->SetEnabled(false);  // the swipe moves the card; the tilt is for cards at rest
    card->cardTilt = tilt;
    card->animator = root->AddComponent<platform::Animator>();
    card->animator->AddState("idle", 1.0f).loop = true;

    GameObject* graphic = Child(&root->transform(), "Graphic");
    graphic->AddComponent<platform::render::SortingGroup>();  // its layers stay in order at any tilt
    card->cardGraphic = &graphic->transform();
    auto* quads = graphic->AddComponent<CardQuads>();
    card->cardMeshRenderer = quads;
    platform::Transform* g = &graphic->transform();
    // From back to front the local z runs 0.01 for the glow, then -0.005, -0.006 and -0.007 for
    // face, portrait and frame, with the cover at -0.009 and the label anchor at -0.02. The
    // sorting orders -2, 0, 1, 2 and 3 repeat that sequence for the quads.
    quads->glow = Quad(g, "Glow", size * 1.2f, {0, 0, 0.01f}, Textured(CardArt::Glow(4)), -2);
    quads->face = Quad(g, "Face", size, {0, 0, -0.005f}, Textured(CardArt::Face(0)), 0);
    // The portrait sits in the upper part of the face, clear of the labels.
    quads->portrait = Quad(g, "Portrait", {1.45f, 1.3f}, {0, 0.47f, -0.006f}, Flat({1, 1, 1, 1}), 1);
    // This material is made for the _Fontcard slot, so CardQuads::SetTexture can replace the frame
    // by asking the quad's material for its main slot.
    quads->frame = Quad(g, "Frame", size, {0, 0, -0.007f}, Textured(CardArt::Frame(0), CardQuads::kFontCard), 2);
    WorldRenderer* back = Quad(g, "Back", size, {0, 0, 0.005f}, Textured(CardArt::Back(0), CardQuads::kBackCard), 0);
    // The half turn points this quad the other way from the face, so its picture is not mirrored
    // when the card is seen from behind.
    back->transform().SetLocalEulerAngles({0, 180, 0});
    quads->back = back;
    // The cover lies over the face layers with a card back on it, so the card can look face down
    // without being turned. While it is active the label panel's condition below hides the texts
    // too.
    WorldRenderer* cover = Quad(g, "Cover", size, {0, 0, -0.009f}, Textured(CardArt::Back(4)), 3);
    card->cardOff = &cover->gameObject();
    cover->gameObject().SetActive(false);
    GameObject* ui = Child(g, "CardUI", {0, 0, -0.02f});
    card->_cardUI = ui;

    // Numbered events: the appear of a new card (1..6) and the premium reveal (8, 9) burst.
    platform::ParticleSystem* sparkle = Sparkle(g, {0, 0, -0.05f});
    auto* events = root->AddComponent<EventManager>();
    // The event actions hold a Ref and test it before use, because a raw pointer would dangle once
    // the particle system is destroyed.
    const platform::Ref<platform::ParticleSystem> burst(sparkle);
    for (int number = 1; number <= 9; ++number) {
        events->events.push_back({number, {{[burst] {
                                      if (burst) burst->Play();
                                  }}}});
    }

    const platform::Ref<PromoCard> self(card);
    // The panel belongs to the label layer and only follows the CardUI anchor, so its visibility
    // comes from this condition: the card still exists, its face is toward the camera and the
    // cover is off. The panel's 150 x 216 units match the 2 x 2.9 card at about 75 units per world
    // unit.
    card->labelPanel = WorldLabelLayer::Get().AddPanel(ui->transform(), size, {150, 216}, [self] {
        return self && self->cardMeshRenderer && self->cardMeshRenderer->FaceShown() &&
               !(self->cardOff && self->cardOff->ActiveSelf());
    });
    BuildCardLabels(*card, card->labelPanel.Get());
    return root;
}

// ---- the pack ----

GameObject* BuildCardPack(bool special) {
    GameObject* root = GameObject::Create(special ? "CardPackSpecial" : "CardPack");
    GameObject* packObject = Child(&root->transform(), "Pack");
    auto* pack = packObject->AddComponent<CardPack>();
    pack->isSpecial = special;
    pack->cardPrefabAddress = kCardAddress;
    // Skins are added in index order, so a position in cardTextures equals the PackSkin index;
    // position 8 is rarity 2 of the second collection.
    for (int i = 0; i < CardArt::kPackSkins; ++i) pack->cardTextures.push_back(CardArt::PackSkin(i));
    pack->animator = packObject->AddComponent<platform::Animator>();
    // The state names come from the pack's own fields, so they cannot drift from the names
    // CardPack holds. The open state takes its pace from the "speed" parameter.
    pack->animator->AddState(pack->idleLoop, 2.0f).loop = true;
    pack->animator->AddState(pack->open, 1.2f).speedParameter = "speed";
    pack->animator->SetDefaultState(pack->idleLoop);
    auto* idle = packObject->AddComponent<AnimIdle>();
    idle->SetEnabled(false);
    pack->animIdle = idle;

    // The body faces the camera: the pack itself is turned half round, its quads back again.
    GameObject* body = Child(&packObject->transform(), "Body");
    body->transform().SetLocalEulerAngles({0, 180, 0});
    platform::Transform* b = &body->transform();
    const Vector2 size{layout::kPackWidth, layout::kPackHeight};
    // Four card backs wait behind the skin at depths 0.05 to 0.08 and sorting order -1. At 1.6 x
    // 2.3, raised by 0.2, they reach up to 1.35, inside the body's top edge at 1.65, so the closed
    // pack hides them.
    for (int i = 0; i < 4; ++i) {
        pack->listCardElement[static_cast<std::size_t>(i)] =
            Quad(b, "Slot" + std::to_string(i), {1.6f, 2.3f}, {0, 0.2f, 0.05f + 0.01f * static_cast<float>(i)},
                 Textured(CardArt::Back(0)), -1);
    }
    pack->cardRenderer = Quad(b, "Skin", size, {0, 0, 0}, Textured(CardArt::PackSkin(0)), 0);
    WorldRenderer* emblem = Quad(b, "Emblem", {1.3f, 1.3f}, {0, -0.1f, -0.12f}, Flat({1, 1, 1, 1}), 1);
    emblem->sprite = platform::ui::SpriteLibrary::Get(special ? "icon_pack_special" : "icon_pack");
    // The lid's centre is at 3.3 * 0.42 = 1.386, so it spans about 1.04 to 1.74 and covers the
    // body's top edge at 1.65.
    WorldRenderer* lid = Quad(b, "Lid", {size.x, 0.7f}, {0, size.y * 0.42f, -0.25f}, Textured(CardArt::PackSkin(0)), 2);
    pack->lid = &lid->transform();
    // The three dashes stand at x -0.8, 0 and 0.8, each 0.69 wide, which leaves gaps of 0.11.
    // Their height of 1.188 lies on the lid, and z -0.3 puts them just in front of it.
    for (int i = 0; i < 3; ++i) {
        WorldRenderer* line = Quad(b, "TearLine" + std::to_string(i), {size.x * 0.3f, 0.04f},
                                   {-0.8f + 0.8f * static_cast<float>(i), size.y * 0.36f, -0.3f},
                                   Flat(ThemeColor("text", 0.8f)), 3);
        pack->linesCut.emplace_back(&line->transform());
    }
    return root;
}

// ---- the class models ----

GameObject* BuildClassModel(int cardClass) {
    GameObject* root = GameObject::Create("Model " + ClassName(cardClass));
    auto* preview = root->AddComponent<ModelPreview>();
    // At 6 x 6 with its centre at height 3, the glow stands on the root's origin, so a model
    // placed on a stand needs no vertical offset. Rarity 5 selects the separate rarity_5_glow
    // colour.
    WorldRenderer* glow = Quad(&root->transform(), "ModelVfx", {6, 6}, {0, 3, 0.1f}, Textured(CardArt::Glow(5)), -1);
    preview->modelVfx = &glow->transform();
    WorldRenderer* model = Quad(&root->transform(), "Model", {6, 6}, {0, 3.2f, 0}, Flat({1, 1, 1, 1}), 0);
    model->sprite = platform::ui::SpriteLibrary::Get("Cards/Class/" + ClassName(cardClass));
    preview->model = &model->transform();
    // Only the picture starts hidden; the glow behind it stays active.
    model->gameObject().SetActive(false);
    preview->VFXShowUp = Sparkle(&root->transform(), {0, 4, -0.2f});
    return root;
}

// Registers factories, not finished objects: nothing is built until a template is asked for. Two
// addresses lead to the same revealed card, so a change to BuildPromoCard affects both.
void Register(platform::Templates& templates) {
    templates.Register(kPackAddress, [] { return BuildCardPack(false); });
    templates.Register(kSpecialPackAddress, [] { return BuildCardPack(true); });
    templates.Register(kCardAddress, [] { return BuildPromoCard(); });
    templates.Register(CardManager::kUnpackedCardAddress, [] { return BuildPromoCard(); });
    for (int c = 0; c < kCardClassCount; ++c) {
        // The class number is captured by value because the factory runs after the loop variable
        // is gone.
        templates.Register(ModelAddress(c), [c] { return BuildClassModel(c); });
    }
}

// ---- the manager ----

CardManager* BuildCardManager() {
    // The scope has to open before the first AddComponent and last until the return, or Awake
    // could run while the fields below are still empty.
    platform::Engine::ConstructionScope scope(platform::Engine::Current());  // Awake sees the wired scene data
    GameObject* root = GameObject::Create("CardManager");
    auto* manager = root->AddComponent<CardManager>();
    manager->cardPackPrefAddress = kPackAddress;
    manager->cardPackSpecialPrefAddress = kSpecialPackAddress;
    // Backdrops behind the cards, face on to the camera, larger than the view.
    GameObject* backdrops = Child(nullptr, "OpeningBackdrops");
    // The backdrops take the card parent's pose without being its children, so local z here is
    // depth behind the cards along the camera's view.
    backdrops->transform().SetPosition(layout::kCardParentPosition);
    backdrops->transform().SetEulerAngles(layout::kCardParentRotation);
    // At z 3 this quad is 11 units from the camera, where a 60 degree view is about 12.7 units
    // high, so a height of 60 leaves a wide margin. The black one lies half a unit further back,
    // behind the blur.
    WorldRenderer* blur = Quad(&backdrops->transform(), "Blur", {40, 60}, {0, 0, 3}, Flat(ThemeColor("overlay")), 0);
    WorldRenderer* black = Quad(&backdrops->transform(), "Black", {40, 60}, {0, 0, 3.5f}, Flat(ThemeColor("panel_dark", 0.92f)), 0);
    blur->gameObject().SetActive(false);
    black->gameObject().SetActive(false);
    manager->blurBg = &blur->gameObject();
    manager->blackBgMesh = &black->gameObject();

    // The overlay: the tear hint under the pack.
    using namespace Tolm::Ui;
    auto* overlay = platform::ui::RectTransform::Create("OpeningCanvas");
    // One above the label layer, so the hint is drawn over the card texts and also over the room's
    // title bar, which uses the layer's own order.
    overlay->gameObject().AddComponent<platform::ui::Canvas>()->sortingOrder = WorldLabelLayer::kSortingOrder + 1;
    platform::ui::RectTransform* hint = Rect(overlay, "TearHint", {480, 120});
    hint->SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot on the lower edge, the 300 below is the distance from the screen's foot to
    // the bottom of the hint.
    hint->SetPivot({0.5f, 0});
    hint->SetAnchoredPosition({0, 300});
    platform::ui::Image* hand = Icon(hint, "icon_hand", 56, "Hand");
    RectOf(hand)->SetAnchoredPosition({0, 32});
    // Neither the hand nor the text takes raycasts, so a drag that starts on the hint is not
    // caught by it.
    hand->raycastTarget = false;
    Text* text = Label(hint, "Drag down to open", "heading", TextAnchor::MiddleCenter, "Hint");
    RectOf(text)->SetSizeDelta({480, 44});
    RectOf(text)->SetAnchoredPosition({0, -30});
    text->raycastTarget = false;
    manager->tearHint = text;
    manager->canvas = &overlay->gameObject();
    overlay->gameObject().SetActive(false);
    return manager;
}

// ---- the room ----

FillCardCtrl* BuildCollectionRoom() {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());  // Awake sees the wired scene data
    GameObject* root = GameObject::Create("CollectionRoom");
    root->transform().SetPosition(layout::kRoomPosition);
    root->transform().SetEulerAngles(layout::kRoomRotation);
    auto* room = root->AddComponent<FillCardCtrl>();
    // Everything visible in the room hangs under this child, so it can be switched as a whole
    // while the root with FillCardCtrl stays active.
    GameObject* content = Child(&root->transform(), "RoomContent");
    room->ObjRoomContain = content;
    platform::Transform* c = &content->transform();
    // The wall is 152 units from the camera, where a 60 degree view is about 175.5 units high; 180
    // just covers it. Moving the room further away needs a taller wall.
    Quad(c, "Wall", {104, 180}, {0, 0, 2}, Flat(ThemeColor("panel_dark")), -5);

    // Five shelves from Common (bottom) to Legendary, each a plank with its slots and a tap area.
    // The room is seen between the title at the top of the screen and the buttons at its foot:
    // from about 35 units below its centre to 57 above.
    constexpr std::array<int, 5> kSlots{9, 9, 8, 7, 5};
    const float slotW = layout::kShelfCardWidth, slotH = layout::kShelfCardHeight, gap = 1.2f;
    for (int r = 0; r < 5; ++r) {
        // Shelf centres are at -29, -16, -3, 10 and 23. With cards 10 high, the step of 13 leaves
        // 3 units between rows for the 1.4 thick plank.
        const float y = -29.0f + static_cast<float>(r) * 13.0f;
        GameObject* shelf = Child(c, std::string("Shelf ") + Tolm::Ui::CardView::RarityName(r), {0, y, 0});
        Quad(&shelf->transform(), "Plank", {92, 1.4f}, {0, -slotH * 0.5f - 0.7f, 0.5f},
             Flat(ThemeColor("rarity_" + std::to_string(r) + "_dark")), -3);
        // The tap area is 12 high against a shelf step of 13, so neighbouring areas stay 1 unit
        // apart and a tap cannot hit two shelves.
        auto* tapArea = shelf->AddComponent<platform::BoxCollider>(Vector3(92, slotH + 2, 1));
        tapArea->SetIsTrigger(true);
        shelf->SetTag(FillCardCtrl::kShelfTag);
        // The tag marks the object as a shelf and this component tells which rarity it holds; it
        // has to agree with the group filled below.
        shelf->AddComponent<CheckShowCard>()->rarity = r;
        const int n = kSlots[static_cast<std::size_t>(r)];
        // Centres the row on the shelf. Nine slots take 9 * 7 + 8 * 1.2 = 72.6 units, so the first
        // centre is -36.3 + 3.5 = -32.8 and the last, eight steps of 8.2 later, is 32.8.
        const float x0 = -(static_cast<float>(n) * slotW + static_cast<float>(n - 1) * gap) / 2 + slotW / 2;
        for (int i = 0; i < n; ++i) {
            GameObject* slot = Child(&shelf->transform(), "Slot" + std::to_string(i),
                                     {x0 + static_cast<float>(i) * (slotW + gap), 0, 0});
            auto* fill = slot->AddComponent<CardFill>();
            fill->rarity = r;
            Quad(&slot->transform(), "Face", {slotW, slotH}, {0, 0, 0.01f}, Textured(CardArt::Face(r)), 0);
            // The picture starts with alpha 0, so a slot that is switched on before it gets a
            // picture shows just its face and frame.
            fill->sprCard = Quad(&slot->transform(), "Picture", {slotW * 0.8f, slotW * 0.8f}, {0, slotH * 0.12f, 0},
                                 Flat({1, 1, 1, 0}), 1);
            fill->_cardMesh = Quad(&slot->transform(), "Frame", {slotW, slotH}, {0, 0, -0.01f}, Textured(CardArt::Frame(r)), 2);
            // Slots join the group from left to right, so the position in the group is the place
            // on the shelf. They start inactive, which leaves an empty shelf.
            room->Group(r).emplace_back(fill);
            slot->SetActive(false);
        }
    }
    // The stands of the class models, two rows of six above the shelves. A stand's own parts come
    // first (FillCardCtrl::kStandParts of them); the placed model is the next child.
    for (int k = 0; k < kCardClassCount; ++k) {
        // The column is k % 6, from -37.5 to 37.5 in steps of 15, and the row changes at 6: class
        // 7 stands at x -22.5, y 47. There is no third row, so a thirteenth class would land on
        // the seventh stand.
        const float x = -37.5f + static_cast<float>(k % 6) * 15.0f;
        const float y = k < 6 ? 34.0f : 47.0f;
        GameObject* stand = Child(c, "Stand " + ClassName(k), {x, y, 0});
        platform::Transform* s = &stand->transform();
        // The four quads from here on are the stand's own parts. Adding or removing one shifts the
        // index of the placed model, so FillCardCtrl::kStandParts has to change with it.
        Quad(s, "Backlight", {9, 9}, {0, 3.5f, 0.4f}, Flat(ThemeColor("panel_dark", 0.6f)), -4);
        Quad(s, "Plinth", {9, 0.6f}, {0, -1.4f, 0.3f}, Flat(ThemeColor("panel_dark")), -3);
        Quad(s, "Pedestal", {8, 1.2f}, {0, -0.6f, 0.2f}, Flat(ThemeColor("panel_light")), -3);
        WorldRenderer* mark = Quad(s, "ClassMark", {1, 1}, {0, -0.6f, 0.1f}, Flat({1, 1, 1, 0.8f}), -2);
        mark->sprite = platform::ui::SpriteLibrary::Get("Cards/Class/" + ClassName(k));
        // The two lists run in parallel: entry k of one is the stand, entry k of the other the
        // address of the model that belongs on it.
        room->listUltimate.emplace_back(s);
        room->listUltimatePath.push_back(ModelAddress(k));
    }
    // One landing burst serves the whole room. It is inactive as well as not playing on awake, so
    // the object has to be switched on before the burst can be seen.
    GameObject* landing = Child(c, "LandingEffect");
    auto* burst = landing->AddComponent<platform::ParticleSystem>();
    burst->playOnAwake = false;
    burst->loop = false;
    burst->burstCount = 16;
    burst->emissionRate = 0;
    burst->startLifetime = 0.6f;
    landing->SetActive(false);
    room->VFXFill = burst;

    // Title and arrows, over the room.
    using namespace Tolm::Ui;
    auto* hud = platform::ui::RectTransform::Create("RoomHud");
    hud->gameObject().AddComponent<platform::ui::Canvas>()->sortingOrder = WorldLabelLayer::kSortingOrder;
    platform::ui::RectTransform* bar = Rect(hud, "TitleBar", {420, 64});
    bar->SetAnchors({0.5f, 1}, {0.5f, 1});
    bar->SetPivot({0.5f, 1});
    // Anchor and pivot are both at the top centre, so -96 is the gap between the screen's top and
    // the bar's upper edge.
    bar->SetAnchoredPosition({0, -96});
    StyleBoxGraphic* plate = Panel(bar, "dark", "Plate");
    Stretch(RectOf(plate));
    plate->raycastTarget = false;
    room->_txtCollection = Label(bar, "Collection 01", "heading", TextAnchor::MiddleCenter, "Title");
    Stretch(RectOf(room->_txtCollection.Get()), 56);
    ButtonView prev = MakeButton(bar, "\u25C0", "icon", "Prev");
    prev.rect->SetSizeDelta({52, 52});
    // The arrows are anchored to opposite ends of the bar with mirrored offsets of 32, so they
    // keep their places if the bar's width changes.
    prev.rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    prev.rect->SetAnchoredPosition({32, 0});
    ButtonView next = MakeButton(bar, "\u25B6", "icon", "Next");
    next.rect->SetSizeDelta({52, 52});
    next.rect->SetAnchors({1, 0.5f}, {1, 0.5f});
    next.rect->SetAnchoredPosition({-32, 0});
    // The buttons are only handed over here; no click handler is attached in this builder.
    room->prevBtn = prev.button;
    room->nextBtn = next.button;
    room->roomHud = &hud->gameObject();
    // Content and title bar are separate trees, so both have to be switched off here and both
    // switched on to show the room.
    content->SetActive(false);
    hud->gameObject().SetActive(false);
    return room;
}

platform::Camera* BuildMainCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(layout::kCameraMainPosition);
    // The camera shares its 15 degree pitch with the card parent and the room, which is why flat
    // quads in both places are seen without distortion. Changing this angle alone would tilt them
    // all.
    object->transform().SetEulerAngles(layout::kCameraMainRotation);
    auto* camera = object->AddComponent<platform::Camera>();
    camera->fieldOfView = layout::kCameraFieldOfView;
    camera->farClipPlane = 1350;
    camera->backgroundColor = ThemeColor("background_bottom");
    return camera;
}

}  // namespace CardTemplates
