/*
 * Moves a card between its three situations: loose on the play area, lying in a slot, and
 * finished. InitCard makes it a free body, JumpAnim carries it to a point, OnReleaseCard throws it
 * back out, and OnCompleteCardAnim shrinks it away. OnSlot and tw_combine are the state that ties
 * these together: the first is reset whenever the card becomes loose here, the second ends hopping
 * for good.
 */
#include "minigames/internal/loose_card.h"

#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"

// sq_jump and tw_combine start empty, so a copy of a card that has joined can still hop.
LooseCard::LooseCard(const LooseCard& other)
    : BaseCard(other),
      forceRelease(other.forceRelease),
      jumpDuration(other.jumpDuration),
      jumpPower(other.jumpPower),
      easeJump(other.easeJump),
      OnSlot(other.OnSlot) {}

void LooseCard::InitCard(const CardData& cardData, platform::Vector3 targetMove, Callback cb) {
    // The base is given no callback, so that `cb` runs last, when the slot and the physics state
    // are already reset.
    BaseCard::InitCard(cardData, targetMove, nullptr);
    SetTexture(*matBackward, _mainTextID, cardData_.textureForward);
    meshBackward->gameObject().SetActive(true);
    OnSlot = -1;
    if (rigidbody) rigidbody->SetIsKinematic(false);
    if (collider) collider->SetIsTrigger(false);
    if (cb) cb();
}

void LooseCard::SetColorBoder(const CardData::TexturePtr& texture) {
    // Fetched on first use and kept, so later calls retexture the same material.
    if (!matOutLine) matOutLine = meshOutLine->MaterialInstance();
    SetTexture(*matOutLine, _backCardID, texture);
    SetTexture(*matOutLine, _frontCardID, texture);
}

void LooseCard::JumpAnim(platform::Vector3 target, Callback cb) {
    if (tw_combine.Core() != nullptr) {  // joined once: no more hops
        transform().SetPosition(target);
        return;
    }
    sq_jump = TW_Jump(target, jumpPower, 1, jumpDuration, easeJump, 0.0f, std::move(cb));
}

void LooseCard::OnReleaseCard(platform::Random& cosmetics) {
    if (rigidbody) {
        // With forceRelease at 750 this is 750 forward, -15 to 14 sideways and 0 to 250 up.
        const platform::Vector3 impulse = platform::Vector3::forward * forceRelease +
                                          platform::Vector3::right * static_cast<float>(cosmetics.Range(-15, 15)) +
                                          platform::Vector3::up * cosmetics.Range(0.0f, forceRelease / 3.0f);
        rigidbody->AddForce(impulse, platform::ForceMode::Impulse);
    }
    TW_LocalRotateQuaternion(platform::Quaternion::Euler(0, 360.0f * cosmetics.Value(), 0), 0.15f,
                             platform::Ease::Linear);
    OnSlot = -1;
}

void LooseCard::OnCompleteCardAnim(float scaleOut, float scaleIn, float delayFade) {
    // The steps run one after another, so the whole takes 0.6 s with a delayFade of 0.15.
    platform::Sequence fade = platform::Tweens::NewSequence();
    fade.Append(TW_Scale(platform::Vector3::one * scaleOut, 0.15f, platform::Ease::Linear))
        .Append(TW_Scale(platform::Vector3::one * scaleIn, 0.15f, platform::Ease::Linear))
        .AppendInterval(delayFade)
        .Append(TW_Scale(platform::Vector3::zero, 0.15f, platform::Ease::Linear));
    fade.SetTarget(&transform());
}
