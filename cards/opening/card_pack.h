// CardPack: the 3D card pack the pack opening (CardManager) creates for every pack. It dresses
// itself in the pack's rarity and the player's collection, creates the pack's four cards
// (PromoCard) inside itself (drawn now, or the cards of a pack rolled in advance), lets the player
// tear it open with a drag over the whole screen, and then deals the cards out to the manager's
// card parent and is released.
//
// Its road: idle (cards being created; it sways while pressed) -> torn (isOpenPack, the tear
// animation plays on) -> dealt (0.85 s after the tear, 2.0 s for the special pack, real time;
// never before all four cards exist) -> released 0.35 s after the deal.
//
// The tear: pressed, the pack follows the vertical drag (direct = (press.y - pointer.y) x
// valScreen, valScreen = 1.536 / screen height, -1.92 / height for the special pack, so the
// special pack is torn upward); past direct > 0.25 it opens; let go earlier, it snaps back to its
// rest pose and can be dragged again.
//
// Cards that cannot be made: a slot without a card (no pack data, an empty rolled entry) gets a
// random catalogue card of the slot's rarity (the pack's when the slot names none); a card object
// that cannot be created ends the whole request cleanly (CardManager::AbortRequest).
//
// The card routine runs on the framework's persistent routine driver, so it outlives the pack;
// each card loads its own picture (it outlives the pack too). The layout (body, lid, slots,
// hint, tear lines, animator states "open" and "idle") is built by CardTemplates::BuildCardPack.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "cards/catalogue/e_card_rarity.h"
#include "cards/opening/promo_card.h"
#include "platform/anim/animator.h"
#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/render/world_renderer.h"
#include "platform/routine.h"
#include "platform/texture.h"
#include "platform/transform.h"

class AnimIdle;

class CardPack : public platform::Component {
public:
    static constexpr float kTearThreshold = 0.25f;
    static constexpr float kNormalFactor = 1.536f;
    static constexpr float kSpecialFactor = -1.92f;
    static constexpr float kTornSpeed = 0.9f;
    static constexpr float kDealDelayNormal = 0.85f;
    static constexpr float kDealDelaySpecial = 2.0f;
    static constexpr float kSpecialSoundDelay = 1.05f;
    static constexpr float kReleaseAfterDeal = 0.35f;
    static constexpr float kAppearAfterDeal = 0.75f;

    // ---- template data ----
    platform::Ref<platform::Animator> animator;
    std::vector<std::shared_ptr<const platform::Texture>> cardTextures;  // skins: rarity + 6 x collection
    platform::Ref<platform::render::WorldRenderer> cardRenderer;           // the body
    std::string cardPrefabAddress;
    platform::Ref<platform::GameObject> tut;  // the tear hint
    std::vector<platform::Ref<platform::Transform>> linesCut;
    std::array<platform::Ref<platform::render::WorldRenderer>, 4> listCardElement;  // the card slots
    std::string open = "open";
    std::string idleLoop = "idle";
    platform::Ref<platform::Transform> lid;  // the flap the tear animation lifts
    platform::Ref<AnimIdle> animIdle;
    bool isSpecial = false;

    // ---- state ----
    platform::Vector2 pointDown;
    float direct = 0;
    float valScreen = 0;
    bool isOpenPack = false;
    ECardRarity rarityPack = ECardRarity::Common;
    std::array<platform::Ref<PromoCard>, 4> listPromoCard;
    static inline const std::array<platform::Vector3, 4> grids{platform::Vector3(115, 55, -98.68f),
                                                               platform::Vector3(125, 55, -98.68f),
                                                               platform::Vector3(115, 70, -94.5f),
                                                               platform::Vector3(125, 70, -94.5f)};
    platform::Ref<PromoCard> spawnedCard;

    CardPack() = default;
    CardPack(const CardPack& other) = default;

    // A pack's four cards in slot order, drawn and added to the collection at once, with the
    // duplicates' gems stored too: whoever sells the pack rolls it in the purchase's own commit,
    // and the opening only shows it. A slot is null when the catalogue had no card for it.
    struct RolledCards {
        std::array<std::shared_ptr<CardDataSO>, 4> cards;
        std::array<bool, 4> duplicate{};
    };
    static RolledCards RollCards(ECardRarity rarity, int32_t indexCardPack, bool isOpenCardPackInStore);

    // A new pack: every card drawn now (by the pack's odds, or the store pack's contents).
    void Init(ECardRarity rarity, int32_t indexCardPack, bool isOpenCardPackInStore);
    // A pack drawn already (RollCards): its cards shown one by one as a new pack's are.
    void Init(ECardRarity rarity, RolledCards rolled);
    // A pack rolled in advance: exactly its cards, in order; the listed ids are duplicates.
    void Init(std::vector<std::shared_ptr<CardDataSO>> cardList, std::vector<std::string> cardIdDupList,
              ECardRarity rarity);
    // Deals the cards out (when they all exist; see above).
    void SpawnCardsOnEvent();
    // The camera's opening pose (no caller: the tear animation may use it).
    void SetCamOpen();
    // The tear lines, one after another (no caller: the tear animation may use it).
    platform::Routine ShowLineDelay();
    static void Shuffle(std::vector<int32_t>& array);
    void OnCardSpawn(platform::GameObject* result);

    // All four cards exist (or the pack gave up on them).
    bool CardsReady() const { return cardsReady_; }

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Skin(ECardRarity rarity);
    static platform::Routine NewOpenCard(platform::Ref<CardPack> self, RolledCards rolled);
    static platform::Routine OpenCardSaved(platform::Ref<CardPack> self, std::vector<std::shared_ptr<CardDataSO>> cards,
                                           std::vector<std::string> dupIds);
    // Creates one card object for slot `slot`; null after a failure (the request has ended).
    static platform::Routine CreateCard(platform::Ref<CardPack> self, platform::Ref<PromoCard>* out);
    // Puts `card` in slot `slot`: child of the slot's quad, idSelect 3 - slot.
    void PlaceInSlot(PromoCard& card, int slot);
    platform::Routine DealWhenReady();
    void Tear();

    bool started_ = false;
    bool pressed_ = false;
    bool cardsReady_ = false;
    bool dealing_ = false;
};
