/*
 * Checks the camera rectangle, the world and screen sizes, and sorting orders taken from height.
 * The rectangle is a stored size plus a centre passed with each call, while world size is read
 * from the main camera and scale from the screen. The stored size and the screen size are static
 * and outlive a test, so they are put back after use.
 */
#include "framework/utils/camera_utils.h"

#include <gtest/gtest.h>

#include "framework/utils/layer_utils.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/render/screen.h"

namespace {

using platform::Bounds;
using platform::Vector3;
using Tolm::Utils::CameraUtils;
using Limit = Tolm::Utils::CameraUtils::LimitType;

TEST(CameraUtilsTest, LimitsAndVisibilityOfTheCameraRectangle) {
    CameraUtils::SetSize({10, 20});
    const platform::Vector2 pos(1, 2);
    // Half of the 10 by 20 size is added to or taken from the centre (1, 2): x runs from 1 - 5 to
    // 1 + 5 and y from 2 - 10 to 2 + 10.
    EXPECT_FLOAT_EQ(CameraUtils::GetLimitCamera(pos, Limit::MaxLimitX), 6);
    EXPECT_FLOAT_EQ(CameraUtils::GetLimitCamera(pos, Limit::MinLimitX), -4);
    EXPECT_FLOAT_EQ(CameraUtils::GetLimitCamera(pos, Limit::MaxLimitY), 12);
    EXPECT_FLOAT_EQ(CameraUtils::GetLimitCamera(pos, Limit::MinLimitY), -8);
    EXPECT_FLOAT_EQ(CameraUtils::GetLimitCamera(pos, static_cast<Limit>(7)), 0);

    EXPECT_TRUE(CameraUtils::IsObjectVisibleOnCamera(pos, Vector3(3, 4, 0)));
    EXPECT_TRUE(CameraUtils::IsObjectVisibleOnCamera(pos, Vector3(6, 12, 0)));     // on the edge
    EXPECT_FALSE(CameraUtils::IsObjectVisibleOnCamera(pos, Vector3(3, 4, 0.1f)));  // the box is flat
    // A box only touching the right edge overlaps; its z is ignored; the caller's box is kept.
    Bounds touching(Vector3(7, 2, 5), Vector3(2, 2, 2));
    EXPECT_TRUE(CameraUtils::IsObjectVisibleOnCamera(pos, touching));
    EXPECT_FLOAT_EQ(touching.center.z, 5);
    // This box is 2 wide, so its left edge is at 6.01, just past the camera's right edge at 6.
    EXPECT_FALSE(CameraUtils::IsObjectVisibleOnCamera(pos, Bounds(Vector3(7.01f, 2, 0), Vector3(2, 2, 2))));
    EXPECT_EQ(CameraUtils::GetBounds(pos).size(), Vector3(10, 20, 0));
    CameraUtils::SetSize({});
}

TEST(CameraUtilsTest, WorldSizeComesFromTheMainCameraAndScaleFromTheScreen) {
    platform::Engine engine;
    platform::Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(CameraUtils::XScale(), 1);
    platform::Screen::SetSize(540, 3840);
    // Against a scale of 1 at 1080 by 1920, half the width gives 0.5 and twice the height gives 2.
    EXPECT_FLOAT_EQ(CameraUtils::XScale(), 0.5f);
    EXPECT_FLOAT_EQ(CameraUtils::YScale(), 2);
    platform::Screen::SetSize(1080, 1920);

    {
        platform::CapturingLogSink log;
        EXPECT_FLOAT_EQ(CameraUtils::WorldHeight(), 0);  // no main camera: logged, 0
        EXPECT_FALSE(log.Messages(platform::LogLevel::Error).empty());
    }
    platform::GameObject* object = platform::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<platform::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->SetAspect(0.5f);
    // An orthographic size is half the height: 2 * 5 = 10, and the aspect of 0.5 makes the width
    // 5.
    EXPECT_FLOAT_EQ(CameraUtils::WorldHeight(), 10);
    EXPECT_FLOAT_EQ(CameraUtils::WorldWidth(), 5);

    platform::GameObject* target = platform::GameObject::Create("Target");
    target->transform().SetPosition({0, 0, 10});
    EXPECT_TRUE(CameraUtils::IsTargetVisible(target->transform(), *camera));
    target->transform().SetPosition({0, 6, 10});
    EXPECT_FALSE(CameraUtils::IsTargetVisible(target->transform(), *camera));
}

TEST(LayerUtilsTest, LowerObjectsGetHigherOrders) {
    using Tolm::Utils::LayerUtils;
    // The base defaults to 5000 and y is taken off before truncation: 5000 - 2.5 = 4997.5 gives
    // 4997. The second argument is added, so 100 - 1 + 3 = 102.
    EXPECT_EQ(LayerUtils::GetSortingOrder({0, 2.5f, 0}, 0), 4997);
    EXPECT_EQ(LayerUtils::GetSortingOrder({0, -2.5f, 0}, 0), 5002);
    EXPECT_EQ(LayerUtils::GetSortingOrder({0, 1.0f, 0}, 3, 100), 102);
    EXPECT_EQ(LayerUtils::GetSortingOrder({0, 10.5f, 0}, 0, 5), -5);  // truncated toward zero
}

}  // namespace
