/*
 * Gives a mini-game card its textures, physics states and tweens. InitCard comes first, because it
 * fills the material pointers that games go on to use; the physics methods then switch the body
 * and collider as the card is picked up, dropped or placed. The TW_ methods create a tween on the
 * card's transform and pass it through Finish, which applies the common settings. A missing
 * template reference throws at the operation that needs it, not when the card is created.
 */
#include "minigames/base_card.h"

#include <stdexcept>

#include "framework/extensions/extensions.h"
#include "platform/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {

// The template must wire a reference before the operation that uses it.
template <class T>
T& Required(const platform::Ref<T>& ref, const char* what) {
    // The message names the field, for example "BaseCard: collider is not set; wire it in the card
    // template".
    if (!ref) throw std::logic_error(std::string("BaseCard: ") + what + " is not set; wire it in the card template");
    return *ref;
}

}  // namespace

// The names are turned into ids once per constructed card, and texture changes then use the ids.
// They are const, so a card can be copy-constructed but not assigned.
BaseCard::BaseCard()
    : _mainTextID(platform::render::Material::PropertyToID("_MainTex")),
      _frontCardID(platform::render::Material::PropertyToID("_Fontcard")),
      _backCardID(platform::render::Material::PropertyToID("_backcard")) {}

// Checks the three renderers one after another, so a missing one throws with the record already
// stored. The back material gets no texture here; that is left to the game.
void BaseCard::InitCard(const CardData& cardData, platform::Vector3 targetMove, Callback cb) {
    (void)targetMove;
    (void)cb;
    cardData_ = cardData;
    matForward = Required(meshForward, "meshForward").MaterialInstance();
    matBackward = Required(meshBackward, "meshBackward").MaterialInstance();
    matOutLine = Required(meshOutLine, "meshOutLine").MaterialInstance();
    // No check is needed on meshBackward, as Required has already passed it above.
    meshBackward->gameObject().SetActive(false);
    SetTexture(*matForward, _mainTextID, cardData_.textureForward);
    SetTexture(*matOutLine, _frontCardID, cardData_.textureOutlineForward);
}

void BaseCard::SetTexture(platform::render::Material& material, int propertyId,
                          platform::render::Material::TexturePtr texture) {
    material.SetTexture(propertyId, std::move(texture));
}

void BaseCard::Show() { gameObject().SetActive(true); }
void BaseCard::Hide() { gameObject().SetActive(false); }
void BaseCard::SetLayer(std::string_view layerName) { Extensions::SetLayer(gameObject(), layerName); }

// Making the body kinematic keeps gravity from pulling on the card while it is moved by hand. The
// solid collider undoes the trigger state left by OnReleaseHolder.
void BaseCard::OnHoldCard() {
    Required(rigidbody, "rigidbody").SetIsKinematic(true);
    Required(collider, "collider").SetIsTrigger(false);
}

// The collider turns solid before the body turns dynamic, because a dynamic body with a trigger
// collider would fall through the ground. A missing collider also throws before the body is
// released.
void BaseCard::OnReleaseGround() {
    Required(collider, "collider").SetIsTrigger(false);
    Required(rigidbody, "rigidbody").SetIsKinematic(false);
}

// Since the body is not touched, a card that comes from OnHoldCard stays kinematic and rests where
// it was put, while its trigger collider no longer pushes other bodies.
void BaseCard::OnReleaseHolder() { Required(collider, "collider").SetIsTrigger(true); }

// `cb` is taken by value and so lives in the routine itself; the caller's copy may go away during
// the wait. Stopping the routine before the delay ends means `cb` never runs.
platform::Routine BaseCard::IE_DelayAction(float delay, Callback cb) {
    co_yield platform::WaitForSeconds{delay};
    if (cb) cb();
}

// The transform is the default because the TW_ methods create their tweens on it. Tweens on
// another object, such as a material, need that object passed in.
void BaseCard::StopTween(const platform::Object* target) {
    platform::Tweens::Kill(target ? target : &transform(), false);
}

// Changes the caller's local tween and returns a reference to it. The TW_ methods return by value,
// so the reference does not outlive the local.
platform::Tween& BaseCard::Finish(platform::Tween& tween, platform::Ease ease, float delay, Callback cb) {
    tween.SetEase(ease).SetDelay(delay);
    if (cb) tween.OnComplete(std::move(cb));
    return tween;
}

platform::Tween BaseCard::TW_LocalMove(platform::Vector3 targetMove, float duration, platform::Ease easeMove,
                                       bool isSpeedBase, float delay, Callback cb) {
    platform::Tween tween = platform::Tweens::LocalMove(transform(), targetMove, duration);
    // With speed on, `duration` is units per second: a 6 unit move with 3 takes 2 seconds.
    if (isSpeedBase) tween.SetSpeedBased(true);
    return Finish(tween, easeMove, delay, std::move(cb));
}

platform::Tween BaseCard::TW_Move(platform::Vector3 targetMove, float duration, platform::Ease easeMove,
                                  bool isSpeedBase, float delay, Callback cb) {
    // The target is in world space, unlike TW_LocalMove. Under an unrotated, unscaled parent at x
    // = 10, world x = 12 is local x = 2.
    platform::Tween tween = platform::Tweens::Move(transform(), targetMove, duration);
    if (isSpeedBase) tween.SetSpeedBased(true);
    return Finish(tween, easeMove, delay, std::move(cb));
}

platform::Tween BaseCard::TW_LocalMoveY(float targetUp, float duration, platform::Ease easeMoveUp, float delay,
                                        Callback cb, Callback cbStep) {
    platform::Tween tween = platform::Tweens::LocalMoveY(transform(), targetUp, duration);
    // The returned reference can be ignored because Finish has changed `tween` itself.
    Finish(tween, easeMoveUp, delay, std::move(cb));
    if (cbStep) tween.OnStepComplete(std::move(cbStep));
    return tween;
}

platform::Tween BaseCard::TW_LocalRotateQuaternion(platform::Quaternion qua, float duration, platform::Ease easeRotate,
                                                   float delay, Callback cb) {
    platform::Tween tween = platform::Tweens::LocalRotateQuaternion(transform(), qua, duration);
    return Finish(tween, easeRotate, delay, std::move(cb));
}

platform::Tween BaseCard::TW_ShakeRotate(float duration, platform::Vector3 strength, platform::Ease easeShake,
                                         float delay, Callback cb) {
    platform::Tween tween = platform::Tweens::ShakeRotation(transform(), duration, strength, 10, 90.0f, true,
                                                            platform::ShakeRandomness::Harmonic);
    return Finish(tween, easeShake, delay, std::move(cb));
}

platform::Tween BaseCard::TW_Rotate(platform::Vector3 target, float duration, platform::Ease easeRotate, float delay,
                                    Callback cb) {
    // Fast mode goes from 350 to 10 degrees by turning 20, not 340.
    platform::Tween tween = platform::Tweens::LocalRotate(transform(), target, duration, platform::RotateMode::Fast);
    return Finish(tween, easeRotate, delay, std::move(cb));
}

platform::Tween BaseCard::TW_Scale(platform::Vector3 scale, float duration, platform::Ease easeScale, float delay,
                                   Callback cb) {
    platform::Tween tween = platform::Tweens::Scale(transform(), scale, duration);
    return Finish(tween, easeScale, delay, std::move(cb));
}

platform::Tween BaseCard::TW_Jump(platform::Vector3 targetJump, float jumpPower, int numJump, float duration,
                                  platform::Ease easeJump, float delay, Callback cb) {
    platform::Tween tween = platform::Tweens::Jump(transform(), targetJump, jumpPower, numJump, duration);
    return Finish(tween, easeJump, delay, std::move(cb));
}

platform::Tween BaseCard::TW_LocalJump(platform::Vector3 targetJump, float jumpPower, int numJump, float duration,
                                       platform::Ease easeJump, float delay, Callback cb) {
    platform::Tween tween = platform::Tweens::LocalJump(transform(), targetJump, jumpPower, numJump, duration);
    return Finish(tween, easeJump, delay, std::move(cb));
}

// Until this runs, a clone shares the original's references and material pointers. Afterwards the
// three materials are empty, so the clone needs its own InitCard before they are used; its card
// record is kept.
void BaseCard::RemapReferences(const platform::CloneMap& map) {
    map.Remap(meshForward);
    map.Remap(meshBackward);
    map.Remap(meshOutLine);
    map.Remap(rigidbody);
    map.Remap(collider);
    map.Remap(VFXDone);
    // Material copies belong to the original's renderers; the clone takes its own in InitCard.
    matForward.reset();
    matBackward.reset();
    matOutLine.reset();
}
