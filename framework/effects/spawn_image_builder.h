// SpawnImageBuilder: the fluent configurator of the registered flying-icon effect
// (ImageMoveAnimationUI::Instance()). Each setter writes one setting of that effect and returns the
// builder; a build operation starts an effect with the settings as they stand.
//
//     SpawnImageBuilder()
//         .SetIndexIcon(0)
//         .SetStartTransform(effectAnchor)
//         .SetEndPoint(counterIcon)
//         .SetRandomX(-30, 30).SetRandomY(-20, -30)
//         .SetTimeDrop(0.15f).SetSpeedDrop(1.5f).SetTimeFly(1).SetSpeedFly(3)
//         .SetNumberOfCoins(10).SetDelayMove(0.15f).SetTimeDestroyed(1.25f)
//         .SetOnCompleted(1, [this] { OnIconsLanded(); })
//         .BuildWithTransform();
//
// The builder takes the registered effect when it is made; making one while the scene has none is
// a programming fault (std::logic_error: place an ImageMoveAnimationUI on the UI canvas).
#pragma once

#include <functional>

#include "framework/effects/image_move_animation_ui.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"

class SpawnImageBuilder {
public:
    using Callback = ImageMoveAnimationUI::Callback;

    // Takes ImageMoveAnimationUI::Instance().
    SpawnImageBuilder();

    SpawnImageBuilder& SetIndexIcon(int indexIcon);
    // pointSpawn.
    SpawnImageBuilder& SetStartTransform(platform::Transform* startPoint);
    // startPosition = the transform's position converted into the canvas's space with the main
    // camera.
    SpawnImageBuilder& SetStartPosition(platform::Transform* transform, platform::ui::RectTransform* rectTransformCanvas);
    // target.
    SpawnImageBuilder& SetEndPoint(platform::Transform* endPoint);
    // The two bounds of the scatter offsets, as one vector or as two numbers.
    SpawnImageBuilder& SetRandomX(platform::Vector2 randomX);
    SpawnImageBuilder& SetRandomX(float min, float max) { return SetRandomX(platform::Vector2(min, max)); }
    SpawnImageBuilder& SetRandomY(platform::Vector2 randomY);
    SpawnImageBuilder& SetRandomY(float min, float max) { return SetRandomY(platform::Vector2(min, max)); }
    SpawnImageBuilder& SetTimeDrop(float timeDrop);
    SpawnImageBuilder& SetSpeedDrop(float speedDrop);
    SpawnImageBuilder& SetTimeFly(float timeFly);
    SpawnImageBuilder& SetSpeedFly(float speedFly);
    SpawnImageBuilder& SetNumberOfCoins(int numberOfCoins);
    SpawnImageBuilder& SetDelayMove(float delayMove);
    SpawnImageBuilder& SetTimeDestroyed(float timeDestroyed);
    // Clears the completion, sets delaySetOnCompleted = delay, then the completion.
    SpawnImageBuilder& SetOnCompleted(float delay, Callback onCompleted);

    // Starts an effect at the start transform's position; nothing when none is set.
    void BuildWithTransform();
    // Starts an effect at the start position.
    void BuildWithPosition();
    // Starts the reward variant with template `indIcon` from `startPoint` to `endPos`.
    void BuildRewardWithTransform(platform::Vector3 startPoint, platform::Vector3 endPos, int indIcon);

private:
    ImageMoveAnimationUI& Img() const;

    platform::Ref<ImageMoveAnimationUI> _img;
};
