// CardSort: a card of the sort game standing in a holder's column. Both faces show the card's
// picture; the outline is the class frame. A selected card is raised out of the column (and leaves
// the "Card" layer so taps pass it); a moved card jumps onto its new holder; a completed class's
// cards break and hide.
//
//   card->CardUp();            // (0, spacing * index + distanceUp, 0), layer "Default"
//   card->CardDown();          // back in place, layer "Card"
//   card->TW_LocalJump(landing, 0.025f * i, [] { ... });   // plus the transfer sound 0.1 s later
//
// Its resting place is (0, cardSpacing * indexInHolder, 0) under its holder.
#pragma once

#include <cstdint>

#include "minigames/base_card.h"

class SortCardController;

class CardSort : public BaseCard {
public:
    using TexturePtr = CardData::TexturePtr;

    float distanceUp = 2.5f;  // how far a selected card is raised
    float jumpPower = 10.0f;
    int32_t numJump = 1;
    float jumpDuration = 0.25f;
    platform::Ease easeJump = platform::Ease::Linear;

    CardSort() = default;
    CardSort(const CardSort& other) = default;

    int32_t InHolder() const { return inHolder_; }
    int32_t IndexInHolder() const { return indexInHolder_; }
    float CardSpacing() const { return cardSpacing_; }
    int32_t CardAmount() const { return cardAmount_; }
    void SetCardSpacing(float spacing) { cardSpacing_ = spacing; }
    void SetRequireAmountCard(int32_t amount) { cardAmount_ = amount; }
    void InitController(SortCardController* controller) { sortController_ = controller; }
    void SetHoler(int32_t holder) { inHolder_ = holder; }
    void SetIndexInHolder(int32_t index) { indexInHolder_ = index; }

    // The base set-up, then the picture on the back as well, the back shown.
    void InitCard(const CardData& data, platform::Vector3 targetMove = platform::Vector3::zero,
                  Callback cb = nullptr) override;
    // The class frame on both outline slots ("_backcard", "_Fontcard").
    void SetColorBoder(const TexturePtr& texture);
    void CardUp();
    void CardDown();
    // The jump to a local position with this card's jump values after `delay`, `cb` at its end;
    // the controller's transfer sound `delay` + 0.1 s later.
    platform::Tween TW_LocalJump(platform::Vector3 target, float delay, Callback cb);
    // Three tweens of the card that the game does not call (the fourth, a scale with an ease and a
    // delay, is BaseCard::TW_Scale): a linear local move; a linear local height move with
    // incremental loops; a rotation by `euler` over jumpDuration / loops seconds with incremental
    // loops, the rotation reset to none at its end.
    using BaseCard::TW_LocalMove;
    using BaseCard::TW_Rotate;
    platform::Tween TW_LocalMove(platform::Vector3 target, float duration);
    platform::Tween TW_MoveUp(float endY, float duration, float delay, int32_t loops);
    platform::Tween TW_Rotate(platform::Vector3 euler, platform::Ease ease, float delay, int32_t loops);
    // The break: a copy of VFXDone where the card stands (removed once it is done), then 0.1 s
    // later the break sound and the card hidden.
    void OnCompleteCard();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    int32_t inHolder_ = 0;
    int32_t indexInHolder_ = 0;
    float cardSpacing_ = 0.75f;
    int32_t cardAmount_ = 0;
    platform::Ref<SortCardController> sortController_;
};
