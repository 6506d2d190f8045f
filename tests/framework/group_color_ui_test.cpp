/*
 * Checks the two ways GroupColorUI colours its list of graphics: replacing their colour, or
 * multiplying it when `mul` is set. Multiplying depends on a cache of the colours first seen, so
 * repeated calls start from the originals. The fixture uses one pure and one mixed,
 * half-transparent colour, which makes channel and alpha mistakes visible.
 */
#include "framework/widgets/buttons/group_color_ui.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Color;
using platform::Engine;
using platform::ui::Image;
using platform::ui::RectTransform;

class GroupColorUITest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = RectTransform::Create("Panel");
        red = RectTransform::Create("Red", panel)->gameObject().AddComponent<Image>();
        red->SetColor({1, 0, 0, 1});
        grey = RectTransform::Create("Grey", panel)->gameObject().AddComponent<Image>();
        grey->SetColor({0.8f, 0.6f, 0.4f, 0.5f});
        group = panel->gameObject().AddComponent<GroupColorUI>();
        group->graphics = {red, grey};
    }
    // Compares with a small tolerance, since products such as 0.6 x 0.5 need not be exact in
    // floats.
    static void ExpectColor(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-6f);
        EXPECT_NEAR(actual.g, expected.g, 1e-6f);
        EXPECT_NEAR(actual.b, expected.b, 1e-6f);
        EXPECT_NEAR(actual.a, expected.a, 1e-6f);
    }

    Engine engine;
    RectTransform* panel = nullptr;
    Image* red = nullptr;
    Image* grey = nullptr;
    GroupColorUI* group = nullptr;
};

TEST_F(GroupColorUITest, ReplacingGivesEveryGraphicTheColour) {
    group->SetColor({0, 1, 0, 1});
    ExpectColor(red->GetColor(), {0, 1, 0, 1});
    ExpectColor(grey->GetColor(), {0, 1, 0, 1});
    // Replacing needs no originals, so nothing is cached.
    EXPECT_TRUE(group->cacheColor.empty());
}

TEST_F(GroupColorUITest, TintingUsesTheColourFirstSeenSoTintsDoNotStack) {
    group->mul = true;
    // White leaves the colours as they are but fills the cache with the originals.
    group->SetColor({1, 1, 1, 1});
    group->SetColor({0.5f, 0.5f, 0.5f, 1});
    // Red has no green or blue to scale, so those channels stay 0 under the tint.
    ExpectColor(red->GetColor(), {0.5f, 0, 0, 1});
    ExpectColor(grey->GetColor(), {0.4f, 0.3f, 0.2f, 0.5f});  // half, not a quarter; alpha kept
    ASSERT_EQ(group->cacheColor.size(), 2u);

    // Re-enabling applies again from the same cache.
    group->SetEnabled(false);
    // Multiplying the displayed colour again would give 0.2, 0.15, 0.1; the cache keeps it at
    // half.
    group->SetEnabled(true);
    ExpectColor(grey->GetColor(), {0.4f, 0.3f, 0.2f, 0.5f});
}

TEST_F(GroupColorUITest, ADestroyedGraphicIsSkipped) {
    platform::Destroy(&red->gameObject());  // gone at the end of the frame
    // Destruction takes effect in this step. The list still holds the entry for the red image, and
    // SetColor must pass it to reach the grey one.
    engine.Step(0.1);
    group->SetColor({0, 0, 1, 1});
    ExpectColor(grey->GetColor(), {0, 0, 1, 1});
}

}  // namespace
