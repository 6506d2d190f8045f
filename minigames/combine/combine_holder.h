// CombineHolder: the 2 x 2 holder of the combine game. It lays out its four slots (quadrant i at
// -x/+x and -z/+z of its centre), places a dropped piece in the slot nearest to the drop (an
// occupant hops to the first empty slot, or is pushed out when every slot is full), joins
// neighbouring quarters of one card, breaks links when a piece is picked up, and completes a card
// when every slot is joined to both its neighbours: the pieces go back to the controller's pool,
// the whole card shows large for a moment and the controller counts it.
//
// Neighbours: 0-1, 0-2, 3-1, 3-2. The controller calls RefreshSlot on a pick-up, GetPosSplit,
// SetOutLinePos and DeactiveOutLine while a piece is dragged, HandleSlotCombine on a drop, and
// CheckCompleteCard / OnComplete 0.25 s after it. The completion is a routine of this holder: the
// controller's skip stops it, and the card is then not counted.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "minigames/combine/card_combine.h"
#include "minigames/combine/slot_combine.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"

class CombineCardController;

class CombineHolder : public platform::Component {
public:
    platform::Ref<CombineCardController> cardController;
    platform::Ref<platform::GameObject> outLine;  // the drop marker over the nearest slot
    platform::Ref<CardCombine> CardComplete;      // the whole card shown when one is completed
    std::array<platform::Ref<SlotCombine>, 4> slotCombines;
    platform::Vector3 boderSize{3.2f, 0.6f, 4.7f};     // spaces the slot positions
    platform::Vector3 combineSize{3.0f, 0.35f, 4.5f};  // spaces the joined positions
    platform::Ref<platform::ParticleSystem> VFXComplete;
    std::array<platform::Vector3, 4> posSplit{};
    std::array<platform::Vector3, 4> posCombine{};
    int32_t nearestIndex = 0;
    platform::Vector3 inputPos;

    CombineHolder() = default;
    CombineHolder(const CombineHolder& other) = default;

    void Start() override { Initialized(); }
    // The slot and joined positions around the holder's world position, and each slot set up.
    void Initialized();
    // The position of the slot nearest to `point` (ties: the lower index).
    platform::Vector3 GetPosSplit(platform::Vector3 point);
    void GetNearestIndex();
    platform::Vector3 GetPosSplitWithIndex(int32_t index) const { return posSplit[static_cast<size_t>(index)]; }
    void SetOutLinePos();
    void DeactiveOutLine();
    // A piece picked out of slot `index`: its links broken (neighbours left alone go back to their
    // places), the slot freed.
    void RefreshSlot(int32_t index);
    // A piece dropped on the nearest slot (see above).
    void HandleSlotCombine(CardCombine* piece);
    SlotCombine* GetSlotEmpty() const;
    // `index` removed from every slot's links.
    void ClearCombine(int32_t index);
    // Joins: slots 0 and 3 each with 1 and then 2; then every slot's CheckCombineWith.
    void RefreshHolder();
    // All four slots in index order, empty ones too.
    std::vector<SlotCombine*> GetListSlotNoneEmpty() const;
    // Every slot joined to two others (their effects stopped then).
    bool CheckCompleteCard();
    // The completed card (see above).
    void OnComplete();
    platform::Routine IE_CompleteCard(float delay);

    void RemapReferences(const platform::CloneMap& map) override;
};
