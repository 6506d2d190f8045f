// PromoCard: one card of an opened pack, a 3D card (CardQuads) with its labels (WorldLabelLayer).
// The pack model (CardPack) creates four and deals them; the player swipes them away one by one,
// the card whose idSelect equals CardManager::CountCardPackOpen first. A Legendary or Ultimate
// card reveals itself with the premium spin when its turn comes, before it can be swiped. When all
// four are swiped the card box screen fans them out and its fill-all button files each one: a new
// card flies to its shelf slot in the collection room, a card already owned vanishes and pays
// gems. A granted card (the special card of a reward) is a PromoCard revealed on its own through
// OnFlipCard.
//
// Its road: created in the pack (canOpenCard false) -> dealt (canOpenCard true, canDragCard true
// once the deal's motion ends) -> its turn -> (premium reveal: 4.0 s spin + 1 s, real time for
// the last second) -> thrown (isOpenCard true, scale 0, 0.3 s) -> fanned out (scale 0.5) -> filed
// (released, at once for a duplicate, after its flight to the room for a new card).
//
// The swipe reads the pointer over the whole screen: pressed, the card follows the horizontal
// drag (deltaX = dx x valScreen, valScreen = 1080 / screen width x 0.002) and is thrown past
// |deltaX| > 0.35 (0.35 / 2.16 of the screen width); let go earlier, it springs back in 0.25 s.
//
// Stored here: the pack-opening tutorial step (on dressing) and gems for duplicates (on filing,
// through the shell's gem counter). The layout (quads, labels, notes, events) is built by
// CardTemplates::BuildPromoCard.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "cards/world/card.h"
#include "cards/world/card_quads.h"
#include "cards/opening/card_tilt.h"
#include "framework/events/event_manager.h"
#include "platform/anim/animator.h"
#include "platform/game_object.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/physics/box_collider.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class PromoCard : public Card {
public:
    static constexpr float kSwipeThreshold = 0.35f;
    // Gems for a duplicate by the first incomplete shelf row (Common .. Ultimate).
    static constexpr std::array<int32_t, 6> kDuplicateGems{2, 4, 6, 10, 20, 30};

    // ---- template data ----
    platform::Ref<platform::ui::Text> nameText, sub_nameText, attackText, sub_attackText, healthText, sub_healthText,
        desText;
    platform::Ref<platform::ui::Image> iconClass, iconRarity;
    platform::Ref<platform::GameObject> dulicateNotify, cardNewNotify;
    platform::Ref<platform::ui::Text> duplicateGemsText;  // "+n" on the duplicate note
    platform::Ref<platform::Transform> cardGraphic;  // spins in the premium reveal
    platform::Ref<platform::GameObject> _cardUI;     // anchor of the labels; hidden, they hide
    platform::Ref<CardQuads> cardMeshRenderer;       // the mesh: slots "_MainCard", "_Fontcard", "_card"
    platform::Ref<CardTilt> cardTilt;
    std::vector<platform::Ref<platform::GameObject>> starsIcon;
    platform::Ref<platform::ui::Text> starsText;  // the star row as one label, when the card has no icons
    platform::Ref<platform::GameObject> cardOff;  // cover of a Legendary or Ultimate card until its reveal
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::BoxCollider> collider;
    platform::Ref<platform::ui::RectTransform> labelPanel;  // removed from its layer with the card

    // ---- state ----
    bool isOpenCard = false;    // swiped away (or a granted card in its reveal)
    bool canOpenCard = false;   // may be handled now
    std::shared_ptr<const platform::ui::Sprite> cardIcon;
    int32_t indexOpen = 0;      // events fired at the premium reveal's start (8, 9; 0 below Legendary)
    int32_t indexEnd = 0;       // events fired when the card shows (final rarity + 1)
    bool isClickFill = false;   // already sent to the shelf
    bool duplicateGemsPaid = false;  // a duplicate whose gems were stored when its pack was rolled
    bool isDrag = false;
    bool canDrag = false;
    platform::Vector2 pointDown;
    float valScreen = 0;
    bool isClick = false;
    bool isSpecialAutoStarted = false;
    int32_t zOder = 0;
    bool canDragCard = false;
    float deltaX = 0;
    uint64_t packGeneration = 0;  // the pack opening's pack this card belongs to

    PromoCard() = default;
    PromoCard(const PromoCard& other) = default;

    int32_t idSelect() const { return idSelect_; }
    void SetIdSelect(int32_t value) { idSelect_ = value; }

    // Dresses the card from its record (see the header of promo_card.cpp for the steps).
    void Init(std::shared_ptr<CardDataSO> cardData) override;
    // The back: the catalogue's pack-back picture of `rarityPack`.
    void InitBackwardCard(int32_t rarityPack);
    // A texture into a slot of the card's material; an empty texture is ignored.
    void SetTexture(int slotId, std::shared_ptr<const platform::Texture> texture);
    void PlayAppearEffect();
    // Stops its tweens; local position (x, -3.3, zOder), scale 0.5, roll r degrees.
    void ResetPos(float x, float r, float f);
    void FillToShelf();
    void CheckFullAllCards();
    int32_t GetRewardByRarityUnlock() const { return DuplicateGems(); }
    // The gems a duplicate is worth now (by the first rarity not yet collected in full).
    static int32_t DuplicateGems();
    void OnFlipCard(std::function<void()> cb);
    platform::Routine LoadIcon();
    void SetCanDragTile(bool value) { canDrag = value; }
    void SetOder(int32_t z) { zOder = z; }
    int32_t GetZOrder() const { return zOder; }
    bool IsOpened() const { return isOpenCard; }
    void SetOpenCard() { isOpenCard = false; }
    // The card's depth in its stack: zOder steps of CardSceneLayout::kDepthStep.
    float Depth() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void ThrowCard();
    void OpenCard();
    void FireEvents(int32_t number);
    void ShowNotes(bool duplicate, bool isNew);

    int32_t idSelect_ = 0;
    platform::Ref<EventManager> _eventManager;
};
