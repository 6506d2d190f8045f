// CardCombine: a piece of the combine game, a quarter of a card (its idCard, 0..3, is the quadrant:
// 0 lower left, 1 lower right, 2 upper left, 3 upper right of the picture). Dealt as a loose body
// that falls onto the play area, it is dragged kinematic, lies in a slot as a trigger, slides to its
// joined place when it meets its neighbour, jumps back to its slot when a link breaks, and is
// kicked back onto the play area when the holder pushes it out.
//
//   piece->InitCard(data, at, cb);     // both faces show the icon; a free body; OnSlot -1
//   piece->SetTextureOffset(0.5f, 0);   // the lower right quarter
//   piece->OnReleaseCard(cosmetics);    // the kick: forward, a little sideways and up, and a spin
#pragma once

#include <cstdint>

#include "minigames/base_card.h"
#include "platform/random.h"

class CardCombine : public BaseCard {
public:
    float forceRelease = 750.0f;  // forward impulse of the kick
    float jumpDuration = 0.15f;
    float jumpPower = 1.0f;
    platform::Ease easeJump = platform::Ease::Linear;
    float combineDuration = 0.2f;
    platform::Ease easeCombine = platform::Ease::Linear;
    platform::Tween sq_jump;
    platform::Tween tw_combine;  // once set, never cleared
    int32_t OnSlot = 0;          // the slot holding the piece; -1 none (from InitCard on)

    CardCombine() = default;
    CardCombine(const CardCombine& other);

    // The base set-up, then the picture on the back as well (shown); OnSlot -1; a free body with
    // a solid collider; then `cb`.
    void InitCard(const CardData& cardData, platform::Vector3 targetMove = platform::Vector3::zero,
                  Callback cb = nullptr) override;
    // Falls under physics, in no slot.
    void OnReleaseGround() override;
    // The class frame on the outline ("_backcard" and "_Fontcard").
    void SetColorBoder(const CardData::TexturePtr& texture);
    // The main texture offset of the front and back: which quarter the piece shows.
    void SetTextureOffset(float x, float y);
    // The kick out of the holder (the piece has already been released to the ground): an impulse of
    // forward x forceRelease + right x an integer in [-15, 15) + up x [0, forceRelease / 3], and a
    // 0.15 s turn to a random angle about the vertical; OnSlot -1. Drawn from `cosmetics`.
    void OnReleaseCard(platform::Random& cosmetics);
    // The join: the running jump killed, a move of the world position to `target`.
    void CombineAnim(platform::Vector3 target, Callback cb = nullptr);
    // Back to a slot: a hop to `target`, or at once (no `cb`) once the piece has ever joined.
    void JumpAnim(platform::Vector3 target, Callback cb = nullptr);
    // Scale to scaleOut, then scaleIn (0.15 s each), then 0 after `delayFade` (0.15 s); linear.
    void OnCompleteCardAnim(float scaleOut, float scaleIn, float delayFade);
};
