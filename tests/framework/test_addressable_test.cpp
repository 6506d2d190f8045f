/*
 * Loads and releases a prefab and a picture through a TestAddressable panel. Loads finish during
 * later engine steps, so each test calls Load, steps the engine and then looks at img and the
 * handles. A finished prefab load replaces img with the new object, so the picture test runs its
 * picture load first.
 */
#include "framework/markers/test_addressable.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

class TestAddressableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template must be registered under this address before LoadPref asks for it; the
        // function builds a new object for each request.
        engine.Templates().Register(TestAddressable::kTestImageAddress, [] {
            auto* made = platform::ui::RectTransform::Create("TestImage");
            made->gameObject().AddComponent<platform::ui::Image>();
            return &made->gameObject();
        });
        auto* root = platform::ui::RectTransform::Create("Panel");
        panel = root->gameObject().AddComponent<TestAddressable>();
        auto* picture = platform::ui::RectTransform::Create("Picture", root);
        picture->gameObject().AddComponent<platform::ui::Image>();
        panel->img = &picture->gameObject();
    }
    platform::Engine engine;
    TestAddressable* panel = nullptr;
};

TEST_F(TestAddressableTest, ReleasesBeforeOrWithoutALoadDoNothing) {
    panel->ReleasePref();
    panel->ReleaseAsset();
    panel->LoadPref();
    panel->LoadAsset();
    panel->ReleasePref();  // not finished yet
    panel->ReleaseAsset();
    // Releasing a load that is still running leaves its handle in place, so both loads can finish
    // in the steps below.
    EXPECT_NE(panel->handleObj, nullptr);
    EXPECT_NE(panel->handleSprite, nullptr);
    engine.Step(0.016);
    engine.Step(0.016);
    ASSERT_TRUE(panel->img);
    EXPECT_EQ(panel->img->Name(), "TestImage");
    EXPECT_EQ(&panel->img->transform().Parent()->gameObject(), &panel->gameObject());
}

TEST_F(TestAddressableTest, LoadedPictureShowsAndReleasesWork) {
    panel->LoadAsset();
    engine.Step(0.016);
    auto sprite = panel->img->GetComponent<platform::ui::Image>()->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), TestAddressable::kTestPictureAddress);
    panel->ReleaseAsset();
    EXPECT_EQ(panel->handleSprite, nullptr);

    panel->LoadPref();
    engine.Step(0.016);
    engine.Step(0.016);
    // A separate Ref follows the created object itself, whatever ReleasePref does to img.
    platform::Ref<platform::GameObject> made = panel->img;
    ASSERT_TRUE(made);
    panel->ReleasePref();
    // Destruction waits for the end of a frame, so the Ref is checked only after this step.
    engine.Step(0.016);
    EXPECT_FALSE(made);
}

}  // namespace
