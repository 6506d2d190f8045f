#include "minigames/combine/card_combine.h"

#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"

CardCombine::CardCombine(const CardCombine& other)
    : BaseCard(other),
      forceRelease(other.forceRelease),
      jumpDuration(other.jumpDuration),
      jumpPower(other.jumpPower),
      easeJump(other.easeJump),
      combineDuration(other.combineDuration),
      easeCombine(other.easeCombine),
      OnSlot(other.OnSlot) {}  // a copy starts with no motion of its own

void CardCombine::InitCard(const CardData& cardData, platform::Vector3 targetMove, Callback cb) {
    BaseCard::InitCard(cardData, targetMove, nullptr);
    SetTexture(*matBackward, _mainTextID, cardData_.textureForward);
    meshBackward->gameObject().SetActive(true);
    OnSlot = -1;
    if (rigidbody) rigidbody->SetIsKinematic(false);
    if (collider) collider->SetIsTrigger(false);
    if (cb) cb();
}

void CardCombine::OnReleaseGround() {
    BaseCard::OnReleaseGround();
    OnSlot = -1;
}

void CardCombine::SetColorBoder(const CardData::TexturePtr& texture) {
    if (!matOutLine) matOutLine = meshOutLine->MaterialInstance();
    SetTexture(*matOutLine, _backCardID, texture);
    SetTexture(*matOutLine, _frontCardID, texture);
}

void CardCombine::SetTextureOffset(float x, float y) {
    for (auto* material : {matForward.get(), matBackward.get()})
        if (material != nullptr) material->SetTextureOffset(_mainTextID, {x, y});
}

void CardCombine::OnReleaseCard(platform::Random& cosmetics) {
    if (rigidbody) {
        const platform::Vector3 impulse = platform::Vector3::forward * forceRelease +
                                          platform::Vector3::right * static_cast<float>(cosmetics.Range(-15, 15)) +
                                          platform::Vector3::up * cosmetics.Range(0.0f, forceRelease / 3.0f);
        rigidbody->AddForce(impulse, platform::ForceMode::Impulse);
    }
    TW_LocalRotateQuaternion(platform::Quaternion::Euler(0, 360.0f * cosmetics.Value(), 0), 0.15f,
                             platform::Ease::Linear);
    OnSlot = -1;
}

void CardCombine::CombineAnim(platform::Vector3 target, Callback cb) {
    sq_jump.Kill(false);
    sq_jump = {};
    tw_combine = TW_Move(target, combineDuration, easeCombine, false, 0.0f, std::move(cb));
}

void CardCombine::JumpAnim(platform::Vector3 target, Callback cb) {
    if (tw_combine.Core() != nullptr) {  // joined once: no more hops
        transform().SetPosition(target);
        return;
    }
    sq_jump = TW_Jump(target, jumpPower, 1, jumpDuration, easeJump, 0.0f, std::move(cb));
}

void CardCombine::OnCompleteCardAnim(float scaleOut, float scaleIn, float delayFade) {
    platform::Sequence fade = platform::Tweens::NewSequence();
    fade.Append(TW_Scale(platform::Vector3::one * scaleOut, 0.15f, platform::Ease::Linear))
        .Append(TW_Scale(platform::Vector3::one * scaleIn, 0.15f, platform::Ease::Linear))
        .AppendInterval(delayFade)
        .Append(TW_Scale(platform::Vector3::zero, 0.15f, platform::Ease::Linear));
    fade.SetTarget(&transform());
}
