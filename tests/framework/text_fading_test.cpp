/*
 * Steps an engine by 0.1 s frames and compares a label's colour with the fade curve 4c - 4c^2,
 * where c is the elapsed fraction of the duration. The fading component works on the Text of its
 * own object, so both are added to one object and the result is read from the label.
 */
#include "framework/effects/decor/text_fading.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Color;

TEST(TextFadingTest, FadesInAndOutOncePerDuration) {
    platform::Engine engine;
    auto* rect = platform::ui::RectTransform::Create("Hint");
    auto* label = rect->gameObject().AddComponent<platform::ui::Text>();
    auto* fading = rect->gameObject().AddComponent<Tolm::TextFading>();
    fading->_duration = 2.0f;
    fading->_color = Color(1, 0, 0, 1);
    // (time, expected alpha): 4c - 4c^2 of the cycle's fraction c
    const struct {
        int frames;
        // Frames add up over the rows: after 5, 10, 15, 20 and 25 of them c is 0.25, 0.5, 0.75, 0
        // and 0.25, so the last row proves that the cycle repeats.
        float alpha;
    } steps[] = {{5, 0.75f}, {5, 1.0f}, {5, 0.75f}, {5, 0.0f}, {5, 0.75f}};
    for (const auto& s : steps) {
        for (int i = 0; i < s.frames; ++i) engine.Step(0.1);
        EXPECT_NEAR(label->GetColor().a, s.alpha, 1e-4f) << "at " << platform::Time::TimeSinceStart();
    }
    EXPECT_NEAR(label->GetColor().r, 1.0f, 1e-5f);
}

TEST(TextFadingTest, ZeroDurationLeavesTheLabelAsItIs) {
    platform::Engine engine;
    auto* rect = platform::ui::RectTransform::Create("Hint");
    auto* label = rect->gameObject().AddComponent<platform::ui::Text>();
    label->SetColor(Color(0, 1, 0, 1));
    // A zero duration has no usable fraction c, so the colour set before must survive the frame.
    rect->gameObject().AddComponent<Tolm::TextFading>()->_duration = 0.0f;
    engine.Step(0.1);
    EXPECT_EQ(label->GetColor(), Color(0, 1, 0, 1));
}

}  // namespace
