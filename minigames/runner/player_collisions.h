// PlayerCollisions: the runner card's trigger handling. Every trigger the card enters acts once
// (its collider is switched off): star pick-ups, gates, saws and obstacles change the card
// (RunnerTriggerRule, whose outcome this plays: sounds, effects, the card model's flip), and the
// "Finish" trigger starts the runner's finish duel.
#pragma once

#include "minigames/runner/card_minigame_evolution.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/physics/trigger_receiver.h"

class CardEvolution;

class PlayerCollisions : public platform::Component, public platform::TriggerReceiver {
public:
    static constexpr const char* kFlipState = "Flip_Card";
    static constexpr float kPickupShrinkSeconds = 0.35f;

    // ---- scene data ----
    platform::Ref<platform::Animator> playerAnim;
    platform::Ref<CardMinigameEvolution> cardEvolution;
    platform::Ref<platform::ParticleSystem> vfxUp;
    platform::Ref<platform::ParticleSystem> vfxDown;
    platform::Ref<CardEvolution> runner;

    PlayerCollisions() = default;
    PlayerCollisions(const PlayerCollisions& other) = default;

    void OnTriggerEnter(platform::Collider& other) override;

    void RemapReferences(const platform::CloneMap& map) override;
};
