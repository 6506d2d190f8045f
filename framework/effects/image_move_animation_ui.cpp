/*
 * Moves reward icons with overlapping routines. The spawn and build calls lead to StartEffect,
 * which hands the completion to an Effect routine; that one clones the icons and starts a Scatter
 * and then a Fly for each. The routines share the component's settings and the icon reference,
 * which they test before each use because the timed group may be destroyed under them.
 */
#include "framework/effects/image_move_animation_ui.h"

#include <utility>

#include "framework/audio/audio_manager.h"
#include "framework/internal/engine_services.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/templates.h"
#include "platform/time.h"

using platform::GameObject;
using platform::Ref;
using platform::Routine;
using platform::Vector3;

namespace {

// The random part of each spawn gap and of each flight's wait.
float RandomGap() { return Tolm::internal::EngineRandom().Range(0.01f, 0.05f); }

}  // namespace

// Members left out start at their defaults, so a clone has no completion and no group; a new
// setting must be added to this list by hand or clones lose it.
ImageMoveAnimationUI::ImageMoveAnimationUI(const ImageMoveAnimationUI& other)
    : platform::Component(other),
      canvas(other.canvas),
      iconClones(other.iconClones),
      indexIcon(other.indexIcon),
      randomX(other.randomX),
      randomY(other.randomY),
      timeDrop(other.timeDrop),
      speedDrop(other.speedDrop),
      timeFly(other.timeFly),
      speedFly(other.speedFly),
      numberOfCoins(other.numberOfCoins),
      delayMove(other.delayMove),
      timeDestroyed(other.timeDestroyed),
      delaySetOnCompleted(other.delaySetOnCompleted),
      pointSpawn(other.pointSpawn),
      startPosition(other.startPosition),
      target(other.target) {}

void ImageMoveAnimationUI::Awake() {
    if (!instance) instance = this;
}

void ImageMoveAnimationUI::Start() {
    for (const Ref<GameObject>& icon : iconClones)
        if (icon) icon->SetActive(false);
}

void ImageMoveAnimationUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(canvas);
    for (Ref<GameObject>& icon : iconClones) map.Remap(icon);
    map.Remap(pointSpawn);
    map.Remap(target);
}

// Overwrites the component's settings for good, not just for one effect: later direct builds use
// these values too.
void ImageMoveAnimationUI::ApplyPreset(int idx, platform::Transform* posInit, platform::Transform* posIcon,
                                       Callback completion) {
    pointSpawn = posInit;
    indexIcon = idx;
    target = posIcon;
    randomX = {-30.0f, 30.0f};
    randomY = {-20.0f, -30.0f};
    numberOfCoins = 10;
    timeDrop = 0.1f;
    speedDrop = 1.0f;
    timeFly = 1.0f;
    speedFly = 3.0f;
    delayMove = 0.15f;
    timeDestroyed = 1.25f;
    delaySetOnCompleted = 1.0f;
    onCompleted = std::move(completion);
}

void ImageMoveAnimationUI::SpawnImageWithTransform(int idx, platform::Transform* posInit,
                                                   platform::Transform* posIcon, Callback completion) {
    ApplyPreset(idx, posInit, posIcon, std::move(completion));
    BuildWithTransform();
}

// posInit is stored but does not set the start; startPosition must have been set beforehand.
void ImageMoveAnimationUI::SpawnImageWithPosition(int idx, platform::Transform* posInit,
                                                  platform::Transform* posIcon, Callback completion) {
    ApplyPreset(idx, posInit, posIcon, std::move(completion));
    BuildWithPosition();
}

// No preset is applied here: count, timings and ranges are whatever was last set, and a completion
// waiting in the slot is taken.
void ImageMoveAnimationUI::SpawnRewardWithPosition(Vector3 startPoint, Vector3 endPos, int indIcon) {
    StartEffect(startPoint, indIcon, endPos);
}

void ImageMoveAnimationUI::BuildWithTransform() {
    if (!pointSpawn) return;
    StartEffect(pointSpawn->Position(), std::nullopt, std::nullopt);
}

void ImageMoveAnimationUI::BuildWithPosition() { StartEffect(startPosition, std::nullopt, std::nullopt); }

void ImageMoveAnimationUI::StartEffect(Vector3 start, std::optional<int> templateIndex,
                                       std::optional<Vector3> fixedEnd) {
    // The effect owns the completion set for it; the slot is free for the next effect at once.
    Callback completion = std::exchange(onCompleted, nullptr);
    StartRoutine(Effect(start, templateIndex, fixedEnd, std::move(completion)));
}

// Arguments come by value because the routine resumes after its caller has returned, when
// references could dangle.
Routine ImageMoveAnimationUI::Effect(Vector3 start, std::optional<int> templateIndex,
                                     std::optional<Vector3> fixedEnd, Callback completion) {
    GameObject* group = GameObject::Create(kGroupName);
    if (canvas) group->transform().SetParent(&canvas->transform(), false);
    group->transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    group->transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    // An overlapping effect replaces this reference, so the older one's remaining icons join the
    // newer group and share its lifetime.
    coinParent = group;
    // Counted from here, before any icon exists. With the preset the tenth icon lands no sooner
    // than 0.1 + 0.16 + 1 = 1.26 s, after the group's 1.25 s, so Fly must cope with a missing
    // icon.
    platform::Destroy(group, timeDestroyed);

    float gaps = 0.0f;
    for (int i = 0; i < numberOfCoins; ++i) {
        const int index = templateIndex.value_or(indexIcon);
        // A bad index or an empty slot yields no clone, yet the gap, flight and sound still run.
        const bool haveTemplate = index >= 0 && static_cast<std::size_t>(index) < iconClones.size() &&
                                  iconClones[static_cast<std::size_t>(index)];
        Ref<GameObject> icon;
        // An icon whose group is already gone (a lifetime shorter than the spawning) is not made;
        // its flight still ends with the landing sound.
        if (haveTemplate && coinParent) {
            GameObject* clone =
                platform::Instantiate(*iconClones[static_cast<std::size_t>(index)], &coinParent->transform());
            clone->transform().SetPosition(start);
            clone->transform().SetRotation(platform::Quaternion::identity);
            clone->SetActive(true);
            icon = clone;
            StartRoutine(Scatter(icon, start));
        }
        const float gap = RandomGap();
        gaps += gap;
        co_yield platform::WaitForSeconds{gap};
        StartRoutine(Fly(icon, fixedEnd));
    }
    // The gaps were already waited once while spawning: ten of 0.03 s make 0.3 s, then 0.3 + 1 =
    // 1.3 s follow, so the completion runs about 1.6 s after the start.
    co_yield platform::WaitForSeconds{gaps + delaySetOnCompleted};
    if (completion) completion();
}

Routine ImageMoveAnimationUI::Scatter(Ref<GameObject> icon, Vector3 start) {
    platform::Random& random = Tolm::internal::EngineRandom();
    const float x = random.Range(randomX.x, randomX.y);
    const float y = random.Range(randomY.x, randomY.y);
    const Vector3 point = start + Vector3(x, y, 0.0f);
    float timer = 0.0f;
    while (timer < timeDrop) {
        if (icon) {
            platform::Transform& t = icon->transform();
            // At timer 0.05 and speedDrop 1 the step is at most 0.05 units; a larger speedDrop
            // means slower motion.
            t.SetPosition(Vector3::MoveTowards(t.Position(), point, timer / speedDrop));
        }
        timer += platform::Time::DeltaTime();
        co_yield platform::NextFrame{};
    }
}

Routine ImageMoveAnimationUI::Fly(Ref<GameObject> icon, std::optional<Vector3> fixedEnd) {
    // The preset's wait, at least 0.16 s, outlasts its 0.1 s scatter; with delayMove well below
    // timeDrop both routines would move the icon at once.
    co_yield platform::WaitForSeconds{delayMove + RandomGap()};
    // The live target is read every frame: an effect configured meanwhile redirects this flight.
    auto destination = [this, fixedEnd]() -> std::optional<Vector3> {
        if (fixedEnd) return fixedEnd;
        if (target) return target->Position();
        return std::nullopt;
    };
    float timer = 0.0f;
    while (timer < timeFly) {
        const std::optional<Vector3> end = destination();
        if (icon && icon->ActiveInHierarchy() && end) {
            platform::Transform& t = icon->transform();
            t.SetPosition(Vector3::MoveTowards(t.Position(), *end, timer / speedFly));
        }
        timer += platform::Time::DeltaTime();
        co_yield platform::NextFrame{};
    }
    AudioManager::Instance()->PlayOneShot(kLandingClip, 1.0f, 1.0f);
    const std::optional<Vector3> end = destination();
    // Capped steps may fall short of the target, so a live icon is put on it here.
    if (icon && icon->ActiveInHierarchy() && end) icon->transform().SetPosition(*end);
}
