// FinishLine: the end of the card-evolution runner. It brings the player's card and the enemy's
// card side by side, lets the two creatures of their pictures appear, plays the short clash of
// the cards and shows the outcome the runner drew at the finish: the loser's creature explodes
// and goes. Hidden (creatures and enemy card) from Init until ShowUp.
//
// Road, from the finish trigger (game time): ShowCard (cards in place 1.5 s later) -> ShowUp and
// IEAttack: 3 s, the clash (0.25 s in, 0.25 s back), 5.5 s, the outcome, 3 s, then the runner's
// result. 13 s in all.
//
// Positions of the finish are in its own units (the template scales it); the creatures and effects
// under it are scaled back to world units.
#pragma once

#include <functional>
#include <vector>

#include "minigames/runner/animator_animal.h"
#include "minigames/runner/card_minigame_evolution.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"

class CardEvolution;

class FinishLine : public platform::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float kCardMoveDelay = 1.0f;
    static constexpr float kCardMoveSeconds = 0.5f;
    static constexpr float kBeforeClash = 3.0f;
    static constexpr float kClashLeg = 0.25f;
    static constexpr float kBeforeOutcome = 5.5f;
    static constexpr float kAfterOutcome = 3.0f;
    static constexpr platform::Vector3 kPlayerCardPlace{0.0f, 0.0f, 0.15f};

    // ---- scene data ----
    std::vector<platform::Ref<_AnimatorAnimal>> animatorAnimals;  // indexed like the card pictures
    platform::Ref<platform::Transform> cardPlayer;                // the player's card; its parent moves here
    std::vector<platform::Ref<platform::ParticleSystem>> vfxShowUp;    // 0 the player's side, 1 the enemy's
    std::vector<platform::Ref<platform::ParticleSystem>> vfxConfetis;  // two
    // The explosion of the loser's creature (the track's own effect).
    platform::Ref<platform::ParticleSystem> vfxExplosion;

    // ---- the duel ----
    CardEvolution* cardEvolution = nullptr;
    platform::Ref<_AnimatorAnimal> playerAnim, enemyAnim;
    bool isPlayerWin = false;
    platform::Ref<CardMinigameEvolution> Card1, Card2;
    platform::Vector3 Card1Point, Card2Point, CenterPoint;

    FinishLine() = default;
    FinishLine(const FinishLine& other) = default;

    // Keeps the runner, places the creatures of pictures pA and pB, and hides them.
    void Init(CardEvolution* runner, int pA, int pB);
    void InitAnimals(int pA, int pB);
    // Shows or hides both creatures and the enemy card.
    void Active(bool isActive);
    // Brings both cards to their places (algorithm of the header); `onCompleted` once the enemy's
    // card is in place.
    void ShowCard(bool playerWins, Callback onCompleted);
    // The creatures grow in with their appear effects and play "ShowUp".
    void ShowUp();
    // The clash and the outcome, then `onCompleted`.
    platform::Routine IEAttack(Callback onCompleted);

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Appear(_AnimatorAnimal* animal, platform::ParticleSystem* effect);
    void Explode(_AnimatorAnimal* loser);
};
