// BaseCard: the base scene component of the 3D cards of the card mini-games (CardCombine,
// CardMatch, CardMemorize, CardSort). It binds a CardData to the card's materials, switches the
// physics body between held, on the ground and in a holder, and offers the tweens the games chain.
//
//   card->InitCard(data);                  // games call this first, then set back, colours, physics
//   card->OnHoldCard();  card->SetLayer("Default");          // picked: follows the finger
//   card->TW_Move(target, 0.2f, platform::Ease::OutQuad, false, 0, [] { ... });
//   card->OnReleaseGround();                                 // dropped: falls under physics
//
// Physics states: held (kinematic body, solid collider), on the ground (dynamic body, solid
// collider), in a holder (trigger collider, the body as it was).
//
// Tweens: every TW_ operation starts one tween of the card's own transform, sets the ease and then
// the delay, registers the callbacks that are given and returns the tween for loops or sequences.
// They run on game time. StopTween kills without completing, so stopped tweens never call back.
//
// The scene references (renderers, body, collider, effect) come from the card template.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "minigames/card_data.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/world_renderer.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

class BaseCard : public platform::Component {
public:
    using Callback = std::function<void()>;
    using MaterialPtr = std::shared_ptr<platform::render::Material>;

    BaseCard();
    BaseCard(const BaseCard& other) = default;

    // ---- template references ----
    // The card's three faces: front, back and outline quads (the outline's material draws "_Fontcard").
    platform::Ref<platform::render::WorldRenderer> meshForward, meshBackward, meshOutLine;
    platform::Ref<platform::Rigidbody> rigidbody;
    platform::Ref<platform::Collider> collider;
    // The card's own material copies, taken by InitCard.
    MaterialPtr matForward, matBackward, matOutLine;
    platform::Ref<platform::ParticleSystem> VFXDone;  // played by the games when a card is done

    // Shader property ids of "_MainTex", "_Fontcard" and "_backcard".
    const int _mainTextID, _frontCardID, _backCardID;

    const CardData& GetCardData() const { return cardData_; }
    CardData& GetCardData() { return cardData_; }
    void SetCardData(CardData data) { cardData_ = std::move(data); }
    platform::Rigidbody* Rigidbody() const { return rigidbody.Get(); }
    platform::Collider* Collider() const { return collider.Get(); }

    // Stores the record, takes the three material copies, hides the back face's object and puts
    // the front picture under "_MainTex" and the front outline under "_Fontcard". `targetMove`
    // and `cb` are for the games.
    virtual void InitCard(const CardData& cardData, platform::Vector3 targetMove = platform::Vector3::zero,
                          Callback cb = nullptr);
    // Collider solid, body dynamic: the card falls under physics.
    virtual void OnReleaseGround();
    // Body kinematic, collider solid: the card follows the finger.
    void OnHoldCard();
    // Collider a trigger; the body keeps its kinematic state.
    void OnReleaseHolder();

    static void SetTexture(platform::render::Material& material, int propertyId,
                           platform::render::Material::TexturePtr texture);
    void Show();
    void Hide();
    // Moves the card's object (not its children) to the named layer.
    void SetLayer(std::string_view layerName);

    // A routine: waits `delay` seconds of game time, then runs `cb` when given.
    platform::Routine IE_DelayAction(float delay, Callback cb);
    // Kills, without completing, the tweens of `target`, or of this card when none.
    void StopTween(const platform::Object* target = nullptr);

    // ---- tweens (see the block above); `isSpeedBase` reads `duration` as a speed ----
    platform::Tween TW_LocalMove(platform::Vector3 targetMove, float duration, platform::Ease easeMove,
                                 bool isSpeedBase = false, float delay = 0.0f, Callback cb = nullptr);
    platform::Tween TW_Move(platform::Vector3 targetMove, float duration, platform::Ease easeMove,
                            bool isSpeedBase = false, float delay = 0.0f, Callback cb = nullptr);
    // `cb` on completion, `cbStep` at the end of every loop step.
    platform::Tween TW_LocalMoveY(float targetUp, float duration, platform::Ease easeMoveUp, float delay = 0.0f,
                                  Callback cb = nullptr, Callback cbStep = nullptr);
    platform::Tween TW_LocalRotateQuaternion(platform::Quaternion qua, float duration, platform::Ease easeRotate,
                                             float delay = 0.0f, Callback cb = nullptr);
    // Rotation shake: per-axis strength, vibrato 10, randomness 90, fading out, harmonic.
    platform::Tween TW_ShakeRotate(float duration, platform::Vector3 strength, platform::Ease easeShake,
                                   float delay = 0.0f, Callback cb = nullptr);
    // Local rotation to Euler angles (degrees), by the shortest way.
    platform::Tween TW_Rotate(platform::Vector3 target, float duration, platform::Ease easeRotate, float delay = 0.0f,
                              Callback cb = nullptr);
    platform::Tween TW_Scale(platform::Vector3 scale, float duration, platform::Ease easeScale, float delay = 0.0f,
                             Callback cb = nullptr);
    // `numJump` hops of height `jumpPower` ending at the world / local point.
    platform::Tween TW_Jump(platform::Vector3 targetJump, float jumpPower, int numJump, float duration,
                            platform::Ease easeJump, float delay = 0.0f, Callback cb = nullptr);
    platform::Tween TW_LocalJump(platform::Vector3 targetJump, float jumpPower, int numJump, float duration,
                                 platform::Ease easeJump, float delay = 0.0f, Callback cb = nullptr);

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    CardData cardData_;

private:
    // Ease, then delay, then the completion callback when given.
    static platform::Tween& Finish(platform::Tween& tween, platform::Ease ease, float delay, Callback cb);
};
