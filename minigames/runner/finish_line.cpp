/*
 * Stages the finish duel with tweens and one coroutine. Init picks and places the creatures and
 * hides them, ShowCard brings the cards in and stores the outcome, ShowUp grows the creatures, and
 * IEAttack plays the clash and removes the loser's creature. The outcome is handed in, not decided
 * here, and IEAttack reads what ShowCard stored, so ShowCard has to come first.
 */
#include "minigames/runner/finish_line.h"

#include "framework/audio/audio_manager.h"
#include "minigames/runner/camera_holder.h"
#include "minigames/runner/card_evolution.h"
#include "minigames/runner/runner_duel_rule.h"
#include "minigames/runner/runner_trigger_rule.h"
#include "platform/math/quaternion.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"

namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kCreatureLift = 0.05f;

// An index outside the list, such as the runner's initial picture -1, gives null, and the callers
// then leave that creature out.
_AnimatorAnimal* At(const std::vector<platform::Ref<_AnimatorAnimal>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

platform::ParticleSystem* At(const std::vector<platform::Ref<platform::ParticleSystem>>& list, size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

// The card's body: the part of a card that drops into its place.
platform::Transform* Body(CardMinigameEvolution* card) {
    if (card == nullptr || card->transform().ChildCount() == 0) return nullptr;
    return &card->transform().GetChild(0);
}

}  // namespace

void FinishLine::Init(CardEvolution* runner, int pA, int pB) {
    // Stored before InitAnimals, which takes both cards from the runner. Hiding comes last because
    // Active works on the creatures and the enemy card chosen there.
    cardEvolution = runner;
    InitAnimals(pA, pB);
    Active(false);
}

void FinishLine::InitAnimals(int pA, int pB) {
    // The whole list is switched off first, because Active later reaches only the two chosen
    // creatures and would leave others standing.
    for (auto& animal : animatorAnimals) {
        if (animal) animal->gameObject().SetActive(false);
    }
    playerAnim = At(animatorAnimals, pA);
    enemyAnim = At(animatorAnimals, pB);
    // Each creature stands on its side's appear effect (a world position: the creatures sit in the
    // finish's scaled frame), the player's facing along its default direction, the enemy's the
    // opposite way.
    const auto place = [](_AnimatorAnimal* animal, platform::ParticleSystem* spot, platform::Quaternion facing) {
        if (animal == nullptr) return;
        if (spot != nullptr) animal->transform().SetPosition(spot->transform().Position() + platform::Vector3::up * kCreatureLift);
        animal->transform().SetRotation(facing);
    };
    place(playerAnim.Get(), At(vfxShowUp, 0), platform::Quaternion::identity);
    place(enemyAnim.Get(), At(vfxShowUp, 1), platform::Quaternion::AngleAxis(180.0f, platform::Vector3::up));
    if (cardEvolution != nullptr) {
        Card1 = cardEvolution->cardEvolution;
        Card2 = cardEvolution->enemyCardEvolution;
    }
    if (Card1) Card1Point = Card1->transform().Position();
    if (Card2) Card2Point = Card2->transform().Position();
    CenterPoint = (Card1Point + Card2Point) * 0.5f;
}

// Card1 is left out on purpose of this switch: it is the card the player steers, so it has to stay
// visible during the run.
void FinishLine::Active(bool isActive) {
    if (playerAnim) playerAnim->gameObject().SetActive(isActive);
    if (enemyAnim) enemyAnim->gameObject().SetActive(isActive);
    if (Card2) Card2->gameObject().SetActive(isActive);
}

void FinishLine::ShowCard(bool playerWins, Callback onCompleted) {
    isPlayerWin = playerWins;
    for (auto& confetti : vfxConfetis) {
        if (confetti) confetti->Play();
    }
    CameraHolder::Instance()->FovCamera(70.0f, 0.5f);
    if (cardPlayer) {
        // The parent jumps to the finish place at once; the card keeps its local offset from it
        // and glides to zero offset after the delay. With 1 s of delay and 0.5 s of movement it
        // settles at 1.5 s.
        if (platform::Transform* holder = cardPlayer->Parent()) {
            holder->SetParent(&transform(), true);
            holder->SetLocalPosition(kPlayerCardPlace);
            holder->SetRotation(platform::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        }
        platform::Tweens::LocalRotateQuaternion(*cardPlayer, platform::Quaternion::identity, kCardMoveSeconds)
            .SetDelay(kCardMoveDelay);
        platform::Tweens::LocalMove(*cardPlayer, platform::Vector3::zero, kCardMoveSeconds).SetDelay(kCardMoveDelay);
    }
    if (Card2) {
        // This is the base card's CardRarity, not the rarity in `level`, so what was gained on the
        // track does not reach the enemy's step.
        const ECardRarity playerRarity = Card1 ? Card1->CardRarity : ECardRarity::Common;
        Card2->AddRarity(RunnerDuelRule::EnemyRarityStep(playerWins, playerRarity));
    }
    platform::Transform* body = Body(Card2.Get());
    // Without an enemy body there is no tween to wait for, so the callback runs inside this call,
    // before the player's card has settled.
    if (body == nullptr) {
        if (onCompleted) onCompleted();
        return;
    }
    platform::Ref<FinishLine> self(this);
    platform::Tweens::LocalRotateQuaternion(*body, platform::Quaternion::identity, kCardMoveSeconds).SetDelay(kCardMoveDelay);
    // Completion hangs on this tween alone; the rotation has the same delay and length, so both
    // end together. If the finish is destroyed meanwhile, the callback is dropped.
    platform::Tweens::LocalMove(*body, platform::Vector3::zero, kCardMoveSeconds)
        .SetDelay(kCardMoveDelay)
        .OnComplete([self, onCompleted] {
            if (self && onCompleted) onCompleted();
        });
}

void FinishLine::ShowUp() {
    // The creatures are activated before they grow, since Init left them inactive.
    Active(true);
    Appear(playerAnim.Get(), At(vfxShowUp, 0));
    Appear(enemyAnim.Get(), At(vfxShowUp, 1));
}

void FinishLine::Appear(_AnimatorAnimal* animal, platform::ParticleSystem* effect) {
    if (animal == nullptr) return;
    platform::Transform& body = animal->transform();
    // Read before the scale is zeroed, because it is the size to grow back to. Only x is kept, so
    // the creature is expected to be scaled evenly, and a second call during the growth would take
    // a smaller size as its target.
    const float scale = body.LocalScale().x;
    body.SetLocalScale(platform::Vector3::zero);
    if (effect != nullptr) effect->Play();
    platform::Ref<_AnimatorAnimal> creature(animal);
    platform::Tweens::Scale(body, scale, kAppearSeconds).SetEase(platform::Ease::Flash).OnComplete([creature] {
        if (creature) creature->ShowUp();
    });
}

// The waits add up to 3 + 5.5 + 3 = 11.5 s. The clash takes 0.25 s in and 0.25 s back, and runs
// inside the 5.5 s wait rather than adding to it.
platform::Routine FinishLine::IEAttack(Callback onCompleted) {
    co_yield platform::WaitForSeconds{kBeforeClash};
    // The cards clash from where they stand at the finish (where they stood when the run was
    // prepared is the start of the track for the player's card, which would fly back there).
    if (Card1) Card1Point = Card1->transform().Position();
    if (Card2) Card2Point = Card2->transform().Position();
    CenterPoint = (Card1Point + Card2Point) * 0.5f;
    // `home` is captured by value, so the way back does not depend on the point fields. The card
    // is held through a Ref and tested again, as it may be gone when the first leg ends.
    const auto clash = [this](CardMinigameEvolution* card, platform::Vector3 home) {
        if (card == nullptr) return;
        platform::Ref<CardMinigameEvolution> moving(card);
        platform::Tweens::Move(card->transform(), CenterPoint, kClashLeg)
            .SetEase(platform::Ease::InBack)
            .OnComplete([moving, home] {
                if (moving) platform::Tweens::Move(moving->transform(), home, kClashLeg).SetEase(platform::Ease::Linear);
            });
    };
    clash(Card1.Get(), Card1Point);
    clash(Card2.Get(), Card2Point);
    co_yield platform::WaitForSeconds{kBeforeOutcome};
    // The pitch varies by up to 10 percent either way and is drawn from the cosmetics stream;
    // without a runner it stays at 1.
    const float pitch = cardEvolution != nullptr ? cardEvolution->streams.cosmetics.Range(0.9f, 1.1f) : 1.0f;
    AudioManager::Instance()->PlayOneShot(isPlayerWin ? RunnerSounds::kFinish : RunnerSounds::kGameOver, 1.0f, pitch);
    Explode(isPlayerWin ? enemyAnim.Get() : playerAnim.Get());
    co_yield platform::WaitForSeconds{kAfterOutcome};
    if (onCompleted) onCompleted();
}

void FinishLine::Explode(_AnimatorAnimal* loser) {
    if (loser == nullptr) return;
    // The effect hangs under the finish, not under the loser, so hiding the creature below does
    // not hide the explosion. Its position is taken from the loser, and Clear drops particles left
    // from an earlier play.
    if (vfxExplosion) {
        vfxExplosion->transform().SetParent(&transform(), true);
        vfxExplosion->transform().SetPosition(loser->transform().Position());
        vfxExplosion->Clear();
        vfxExplosion->Play();
    }
    loser->gameObject().SetActive(false);
}

// The runner pointer is not remapped: a clone holds the copied value until its own Init sets it.
void FinishLine::RemapReferences(const platform::CloneMap& map) {
    for (auto& animal : animatorAnimals) map.Remap(animal);
    map.Remap(cardPlayer);
    for (auto& effect : vfxShowUp) map.Remap(effect);
    for (auto& effect : vfxConfetis) map.Remap(effect);
    map.Remap(vfxExplosion);
    map.Remap(playerAnim);
    map.Remap(enemyAnim);
    map.Remap(Card1);
    map.Remap(Card2);
}
