/*
 * Turns one trigger contact into its consequences. The touched object's tag, plus the gate's
 * operation and value if there is one, go through RunnerTriggerRule, and the outcome's flags then
 * drive effects, sounds, the flip, the pick-up's removal, the gate's removal and the duel.
 */
#include "minigames/runner/player_collisions.h"

#include "framework/audio/audio_manager.h"
#include "minigames/runner/card_evolution.h"
#include "minigames/runner/gate.h"
#include "minigames/runner/runner_trigger_rule.h"
#include "platform/physics/collider.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"

namespace {

void PlayEffect(const platform::Ref<platform::ParticleSystem>& effect) {
    if (!effect) return;
    effect->Clear();
    effect->Play();
}

}  // namespace

void PlayerCollisions::OnTriggerEnter(platform::Collider& other) {
    // Switched off before anything else, so this collider cannot act a second time.
    other.SetEnabled(false);
    platform::GameObject& touched = other.gameObject();
    const std::string tag = touched.Tag();
    Gate* gate = tag == RunnerTags::kGate ? other.GetComponentInParent<Gate>(true) : nullptr;
    if (gate != nullptr) {
        // The contact may have been with a child's collider, so the one on the gate's own object
        // is switched off too.
        if (auto* own = gate->GetComponent<platform::Collider>()) own->SetEnabled(false);
    }
    RunnerTriggerOutcome outcome;
    if (cardEvolution) {
        outcome = RunnerTriggerRule::Apply(cardEvolution->level, tag, gate != nullptr ? gate->GateOperation() : OperationType::addition,
                                           gate != nullptr ? gate->Value() : 0);
        cardEvolution->Refresh();
    } else if (tag == RunnerTags::kFinish) {
        outcome.finish = true;
    }
    if (outcome.vfxUp) PlayEffect(vfxUp);
    if (outcome.vfxDown) PlayEffect(vfxDown);
    for (const std::string& sound : outcome.sounds) AudioManager::Instance()->PlayOneShot(sound, 1.0f, 1.0f);
    if (outcome.flip && playerAnim) playerAnim->CrossFadeInFixedTime(kFlipState, 0.1f);
    if (outcome.shrinkPickup) {
        // The callback runs after the 0.35 second shrink, so it checks a Ref in case the pick-up
        // has gone by then.
        platform::Ref<platform::GameObject> pickup(&touched);
        platform::Tweens::Scale(touched.transform(), 0.0f, kPickupShrinkSeconds)
            .SetEase(platform::Ease::OutBounce)
            .OnComplete([pickup] {
                if (pickup) platform::Destroy(pickup.Get());
            });
    }
    if (outcome.destroyGate && gate != nullptr) gate->ExecuteOperation();
    if (outcome.finish && runner) runner->SpawnPvp();
}

void PlayerCollisions::RemapReferences(const platform::CloneMap& map) {
    map.Remap(playerAnim);
    map.Remap(cardEvolution);
    map.Remap(vfxUp);
    map.Remap(vfxDown);
}
