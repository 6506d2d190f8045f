// ImageMoveAnimationUI: the canvas effect of reward icons that burst out of a point, scatter a
// little and then fly into a target, each landing with the coin sound "coin_collect_appear": the
// reward-collect flourish of the HUD. One instance lives on the UI canvas and registers itself;
// SpawnImageBuilder (spawn_image_builder.h) configures it and starts an effect:
//
//     SpawnImageBuilder()
//         .SetIndexIcon(0).SetStartTransform(anchor).SetEndPoint(goldIcon)
//         .SetRandomX(-30, 30).SetRandomY(-20, -30).SetNumberOfCoins(10)
//         .SetOnCompleted(1.0f, [this] { RefreshGold(); })
//         .BuildWithTransform();
//
// One effect from a start point S, as a timed routine on this component:
//   1. A group object "iconMoveParent" is made under the canvas (local position zero, scale one),
//      kept in coinParent and destroyed, icons and all, after timeDestroyed seconds.
//   2. For each of numberOfCoins icons: a clone of iconClones[indexIcon] is placed at S, unrotated,
//      under coinParent and activated; it starts its scatter; a gap of 0.01 to 0.05 s is drawn and
//      waited; then it starts its flight.
//   3. After the last icon, the sum of the gaps plus delaySetOnCompleted is waited, then the
//      effect's completion runs.
// Scatter: towards S + (x, y, 0), x drawn from randomX and y from randomY, moving each frame by at
// most timer / speedDrop while timer < timeDrop (so it accelerates; the first frame does not move).
// Flight: after delayMove plus 0.01 to 0.05 s, each frame while timer < timeFly the icon (while it
// exists and is active) moves towards the target's current position by at most timer / speedFly;
// then the coin sound plays (for every icon, even one whose group is already gone) and a live icon
// is put exactly on the target.
//
// Settings are shared: a running effect reads the icon template and count at each spawn, the
// scatter ranges at each scatter's start, the drop and flight settings and the target every frame,
// coinParent at each clone and delaySetOnCompleted at its end, so configuring a second effect
// while one runs changes the rest of the running one (its icons head for the new target). The
// completion is the exception: each effect takes the completion set for it (onCompleted) when it is
// started and clears the slot, so an overlapping effect can no longer run or clear another's.
//
// Step lengths are in the canvas's world units. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"

class ImageMoveAnimationUI : public platform::Component {
public:
    using Callback = std::function<void()>;

    // The sound each icon lands with.
    static constexpr const char* kLandingClip = "coin_collect_appear";
    // Name of each effect's icon group.
    static constexpr const char* kGroupName = "iconMoveParent";

    // ---- scene data ----
    // Parent of every icon group.
    platform::Ref<platform::ui::Canvas> canvas;
    // Icon templates, picked by index; deactivated when the component starts.
    std::vector<platform::Ref<platform::GameObject>> iconClones;

    // ---- settings of the next effect (read live by running ones, see above) ----
    int indexIcon = 0;
    platform::Vector2 randomX{-30.0f, 30.0f};
    // The two bounds of the vertical scatter; here from -30 to -20.
    platform::Vector2 randomY{-20.0f, -30.0f};
    float timeDrop = 0.15f;
    float speedDrop = 1.5f;
    float timeFly = 1.0f;
    float speedFly = 3.0f;
    int numberOfCoins = 10;
    // Seconds before an icon starts its flight (plus a random 0.01 to 0.05 s).
    float delayMove = 0.15f;
    // Lifetime of an effect's icon group.
    float timeDestroyed = 1.25f;
    // Extra seconds between the spawning and the completion.
    float delaySetOnCompleted = 1.0f;
    // The completion of the next effect started; taken (and cleared) when it starts.
    Callback onCompleted;
    // The icon group of the latest effect.
    platform::Ref<platform::GameObject> coinParent;
    // Spawn point of the transform-based build.
    platform::Ref<platform::Transform> pointSpawn;
    // Spawn point of the position-based build.
    platform::Vector3 startPosition;
    // Where the icons fly.
    platform::Ref<platform::Transform> target;
    // Not used.
    Callback onCompletedStep;

    ImageMoveAnimationUI() = default;
    // A clone takes the scene data and settings; callbacks and the running group stay behind.
    ImageMoveAnimationUI(const ImageMoveAnimationUI& other);

    // The registered effect, or null.
    static ImageMoveAnimationUI* Instance() { return instance.Get(); }

    // Registers this component unless one is registered.
    void Awake() override;
    // Deactivates every icon template.
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Preset: the fixed HUD settings with template `idx` from `posInit` to `posIcon` and a completion
    // 1 s after the spawning that runs `onCompleted`; builds at posInit's position.
    void SpawnImageWithTransform(int idx, platform::Transform* posInit, platform::Transform* posIcon,
                                 Callback onCompleted = {});
    // The same preset, built at the stored startPosition.
    void SpawnImageWithPosition(int idx, platform::Transform* posInit, platform::Transform* posIcon,
                                Callback onCompleted = {});
    // The reward variant: template `indIcon`, from `startPoint` to the fixed position `endPos`.
    void SpawnRewardWithPosition(platform::Vector3 startPoint, platform::Vector3 endPos, int indIcon);

    // Starts an effect at pointSpawn's current world position; nothing at all (the completion stays
    // set) when pointSpawn is not set.
    void BuildWithTransform();
    // Starts an effect at startPosition.
    void BuildWithPosition();

private:
    // Takes the completion slot for one effect and starts it.
    void StartEffect(platform::Vector3 start, std::optional<int> templateIndex,
                     std::optional<platform::Vector3> fixedEnd);
    platform::Routine Effect(platform::Vector3 start, std::optional<int> templateIndex,
                             std::optional<platform::Vector3> fixedEnd, Callback completion);
    platform::Routine Scatter(platform::Ref<platform::GameObject> icon, platform::Vector3 start);
    platform::Routine Fly(platform::Ref<platform::GameObject> icon, std::optional<platform::Vector3> fixedEnd);
    // The HUD preset's settings.
    void ApplyPreset(int idx, platform::Transform* posInit, platform::Transform* posIcon, Callback onCompleted);

    static inline platform::Ref<ImageMoveAnimationUI> instance;
};
