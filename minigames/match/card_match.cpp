#include "minigames/match/card_match.h"

#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"

CardMatch::CardMatch(const CardMatch& other)
    : BaseCard(other),
      forceRelease(other.forceRelease),
      jumpDuration(other.jumpDuration),
      jumpPower(other.jumpPower),
      easeJump(other.easeJump),
      OnSlot(other.OnSlot) {}  // a copy starts with no motion of its own

void CardMatch::InitCard(const CardData& cardData, platform::Vector3 targetMove, Callback cb) {
    BaseCard::InitCard(cardData, targetMove, nullptr);
    SetTexture(*matBackward, _mainTextID, cardData_.textureForward);
    meshBackward->gameObject().SetActive(true);
    OnSlot = -1;
    if (rigidbody) rigidbody->SetIsKinematic(false);
    if (collider) collider->SetIsTrigger(false);
    if (cb) cb();
}

void CardMatch::SetColorBoder(const CardData::TexturePtr& texture) {
    if (!matOutLine) matOutLine = meshOutLine->MaterialInstance();
    SetTexture(*matOutLine, _backCardID, texture);
    SetTexture(*matOutLine, _frontCardID, texture);
}

void CardMatch::ScaleAnim(float scaleValue, Callback callback) {
    KillScaleAnim();
    tw_scale = TW_Scale(platform::Vector3::one * scaleValue, 0.2f, platform::Ease::OutSine, 0.0f, std::move(callback));
}

void CardMatch::KillScaleAnim() {
    tw_scale.Kill(false);
    tw_scale = {};
}

void CardMatch::OnReleaseGround() {
    BaseCard::OnReleaseGround();
    ScaleAnim(1.0f);
    OnSlot = -1;
}

void CardMatch::JumpAnim(platform::Vector3 target, Callback callback) {
    if (tw_combine.IsActive()) {
        transform().SetPosition(target);
        return;
    }
    sq_jump = TW_Jump(target, jumpPower, 1, jumpDuration, easeJump, 0.0f, std::move(callback));
}

void CardMatch::OnReleaseCard(platform::Random& cosmetics) {
    if (rigidbody) {
        const platform::Vector3 impulse = platform::Vector3::forward * forceRelease +
                                          platform::Vector3::right * static_cast<float>(cosmetics.Range(-15, 15)) +
                                          platform::Vector3::up * cosmetics.Range(0.0f, forceRelease / 3.0f);
        rigidbody->AddForce(impulse, platform::ForceMode::Impulse);
    }
    TW_LocalRotateQuaternion(platform::Quaternion::Euler(0, cosmetics.Range(0.0f, 360.0f), 0), 0.15f,
                             platform::Ease::Linear);
    OnSlot = -1;
}

void CardMatch::OnCompleteCard() {
    if (VFXDone) VFXDone->Play();
    OnCompleteCardAnim(0.75f, 0.6f, 0.15f);
}

void CardMatch::OnCompleteCardAnim(float scaleOut, float scaleIn, float delayFade) {
    platform::Sequence fade = platform::Tweens::NewSequence();
    fade.Append(TW_Scale(platform::Vector3::one * scaleOut, 0.15f, platform::Ease::Linear))
        .Append(TW_Scale(platform::Vector3::one * scaleIn, 0.15f, platform::Ease::Linear))
        .AppendInterval(delayFade)
        .Append(TW_Scale(platform::Vector3::zero, 0.15f, platform::Ease::Linear));
    fade.SetTarget(&transform());
}
