// CardCombine: a piece of the combine game, a quarter of a card (its idCard, 0..3, is the quadrant:
// 0 lower left, 1 lower right, 2 upper left, 3 upper right of the picture). A loose card (falls,
// is dragged, lies in a slot, hops back, is kicked out, see LooseCard) that also slides to its
// joined place when it meets its neighbour and shows one quarter of its picture.
//
//   piece->SetTextureOffset(0.5f, 0);   // the lower right quarter
//   piece->CombineAnim(joined, cb);     // the join move
#pragma once

#include "minigames/internal/loose_card.h"

class CardCombine : public LooseCard {
public:
    float combineDuration = 0.2f;
    platform::Ease easeCombine = platform::Ease::Linear;

    CardCombine() = default;
    CardCombine(const CardCombine& other) = default;

    // Falls under physics, in no slot.
    void OnReleaseGround() override;
    // The main texture offset of the front and back: which quarter the piece shows.
    void SetTextureOffset(float x, float y);
    // The join: the running jump killed, a move of the world position to `target`.
    void CombineAnim(platform::Vector3 target, Callback cb = nullptr);
};
