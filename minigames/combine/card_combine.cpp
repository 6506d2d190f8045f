/*
 * Resets a piece's slot on release, picks its picture quarter and slides it to its joined place.
 * OnSlot -1 means no slot, which the controller tests before freeing one.
 */
#include "minigames/combine/card_combine.h"

void CardCombine::OnReleaseGround() {
    BaseCard::OnReleaseGround();
    OnSlot = -1;
}

void CardCombine::SetTextureOffset(float x, float y) {
    for (auto* material : {matForward.get(), matBackward.get()})
        if (material != nullptr) material->SetTextureOffset(_mainTextID, {x, y});
}

// A jump still running would pull the piece elsewhere during the slide, so it is stopped first.
void CardCombine::CombineAnim(platform::Vector3 target, Callback cb) {
    sq_jump.Kill(false);
    sq_jump = {};
    tw_combine = TW_Move(target, combineDuration, easeCombine, false, 0.0f, std::move(cb));
}
