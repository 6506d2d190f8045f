/*
 * Gives a sort card its looks, its place in the column and its motions on top of BaseCard. The
 * raised and resting heights are computed from the stored spacing and index, so both must be up to
 * date before CardUp or CardDown is called. Sounds go through the controller reference and are
 * left out when that reference is empty, while the tween methods mostly hand this card's own
 * timing values to the base versions.
 */
#include "minigames/sort/card_sort.h"

#include <algorithm>

#include "minigames/internal/world_parts.h"
#include "minigames/sort/sort_card_controller.h"
#include "platform/object.h"
#include "platform/transform.h"

void CardSort::InitCard(const CardData& data, platform::Vector3 targetMove, Callback cb) {
    BaseCard::InitCard(data, targetMove, std::move(cb));
    SetTexture(*matBackward, _mainTextID, cardData_.textureForward);
    meshBackward->gameObject().SetActive(true);
    matOutLine = meshOutLine->MaterialInstance();
}

void CardSort::SetColorBoder(const TexturePtr& texture) {
    // The frame may be set before InitCard has fetched the outline material, so it is fetched here
    // on first need.
    if (!matOutLine) matOutLine = meshOutLine->MaterialInstance();
    SetTexture(*matOutLine, _backCardID, texture);
    SetTexture(*matOutLine, _frontCardID, texture);
}

void CardSort::CardUp() {
    // The height is absolute, not added to the current one, so a second call does not lift the
    // card further: index 2 with spacing 0.75 gives 1.5 + 2.5 = 4.
    transform().SetLocalPosition({0, cardSpacing_ * static_cast<float>(indexInHolder_) + distanceUp, 0});
    SetLayer(MiniGameWorldParts::kDefaultLayer);
}

void CardSort::CardDown() {
    transform().SetLocalPosition({0, cardSpacing_ * static_cast<float>(indexInHolder_), 0});
    SetLayer(MiniGameWorldParts::kCardLayer);
}

platform::Tween CardSort::TW_LocalJump(platform::Vector3 target, float delay, Callback cb) {
    // The routine holds its own Ref and tests it after the wait, because the controller may be
    // destroyed before the sound is due.
    platform::Ref<SortCardController> controller = sortController_;
    StartRoutine(IE_DelayAction(delay + 0.1f, [controller] {
        if (controller) controller->PlayEffect(controller->sfxTranferCard);
    }));
    return BaseCard::TW_LocalJump(target, jumpPower, numJump, jumpDuration, easeJump, delay, std::move(cb));
}

platform::Tween CardSort::TW_LocalMove(platform::Vector3 target, float duration) {
    return BaseCard::TW_LocalMove(target, duration, platform::Ease::Linear);
}

platform::Tween CardSort::TW_MoveUp(float endY, float duration, float delay, int32_t loops) {
    return BaseCard::TW_LocalMoveY(endY, duration, platform::Ease::Linear, delay)
        .SetLoops(loops, platform::LoopType::Incremental);
}

platform::Tween CardSort::TW_Rotate(platform::Vector3 euler, platform::Ease ease, float delay, int32_t loops) {
    // A loop count below one (endless) still gives each cycle the whole jump time.
    const float cycle = jumpDuration / static_cast<float>(std::max<int32_t>(1, loops));
    platform::Transform* own = &transform();
    return BaseCard::TW_Rotate(euler, cycle, ease, delay, [own] { own->SetLocalRotation(platform::Quaternion::identity); })
        .SetLoops(loops, platform::LoopType::Incremental);
}

void CardSort::OnCompleteCard() {
    if (VFXDone) {
        // The burst hangs under the card's parent, not the card, so hiding the card 0.1 s later
        // does not take the burst with it.
        platform::GameObject* burst = platform::Instantiate(VFXDone->gameObject(), transform().Parent());
        burst->transform().SetLocalPosition(transform().LocalPosition());
        burst->SetActive(true);
        auto* effect = burst->GetComponent<platform::ParticleSystem>();
        effect->Play();
        // A particle born at the very end of the emission still needs its lifetime, hence the sum
        // of both.
        platform::Destroy(burst, effect->duration + effect->startLifetime);
    }
    platform::Ref<SortCardController> controller = sortController_;
    StartRoutine(IE_DelayAction(0.1f, [this, controller] {
        if (controller) controller->PlayEffect(controller->sfxBreakCard);
        Hide();
    }));
}

void CardSort::RemapReferences(const platform::CloneMap& map) {
    BaseCard::RemapReferences(map);
    map.Remap(sortController_);
}
