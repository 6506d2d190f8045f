// SlotCombine: one of the four slots of the combine holder (its Index is its quadrant). It holds at
// most one piece; it is joined with a neighbour when both hold quarters of the same card, each in
// its own quadrant; a joined slot shows its quarter of the card's picture at its joined place.
//
// States: empty, filled (a piece, no links), joined (one or two links); done: two links.
#pragma once

#include <cstdint>
#include <vector>

#include "minigames/combine/card_combine.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/render/world_renderer.h"

class CombineCardController;

class SlotCombine : public platform::Component {
public:
    platform::Ref<platform::render::WorldRenderer> sprCard;   // the joined quarter, hidden until joined
    platform::Ref<platform::Transform> sprMask;               // placed at posCombine
    platform::Ref<platform::ParticleSystem> VFXCombine;       // optional
    platform::Ref<platform::render::WorldRenderer> meshBoder; // the slot's border
    platform::Ref<CombineCardController> cardController;
    std::shared_ptr<platform::render::Material> matOutLine;
    int32_t Index = 0;
    bool IsFill = false;  // kept as the holder wrote it; nothing reads it
    platform::Ref<CardCombine> CardHold;
    platform::Vector3 cardPos;     // where a piece lies
    platform::Vector3 posCombine;  // where a joined piece lies
    std::vector<int32_t> combineWith;

    SlotCombine() = default;
    SlotCombine(const SlotCombine& other) = default;

    bool IsCombine() const { return !combineWith.empty(); }
    bool CombineDone() const { return combineWith.size() == 2; }
    int32_t CacheCombineCount() const { return static_cast<int32_t>(combineWith.size()); }
    // A piece is held and its quadrant is this slot's.
    bool RightPos() const;

    void InitSlot(int32_t index, platform::Vector3 pos, platform::Vector3 combinePos, CombineCardController* controller);
    // `piece` into this slot: a hop to cardPos when `isJump`, else put there at once.
    void FillSlot(CardCombine* piece, bool isJump);
    // Empty, no picture, no links.
    void FreeSlot();
    void ClearCombine() { combineWith.clear(); }
    void RemoveCombine(int32_t index);
    void CombineWith(int32_t index);
    bool CheckCacheCombine(int32_t index) const;
    // Joins with `nearSlot` when both hold their right pieces of one card and are not yet joined:
    // both pieces slide to their joined places; the links are made when this piece arrives.
    void CheckCombine(SlotCombine& nearSlot);
    void OnCombine(SlotCombine& nearSlot);
    // A slot without links loses its picture and its piece goes back to its place.
    void CheckCombineWith();
    void FillImage();
    void ReleaseImage();
    // The piece pushed out: the force-back sound, released to the ground and kicked.
    void ReleaseCurrentCard();
    void StopVFX();
    void SetColorBoder(const CardData::TexturePtr& texture);
    // `texture` on `material`'s texture slot `property` (nothing calls it).
    static void SetTexture(platform::render::Material& material, int property, const CardData::TexturePtr& texture) {
        material.SetTexture(property, texture);
    }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    bool hasPicture_ = false;
};
