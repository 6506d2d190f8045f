/*
 * Checks how a wave displaces the letters of a label, by comparing the label's mesh with the quads
 * the layout gave each character. The fixture fixes the wave's settings so that the result can be
 * computed by hand. The two wave tests set a text, step the engine so the mesh is updated, then
 * compare Offsets with Expected. The other two look at the component's own fields: what it sets up
 * when added, and what Clone carries over.
 */
#include "framework/widgets/text_effects/wobbling_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Vector3;
using platform::ui::LaidOutCharacter;
using platform::ui::Text;
using Tolm::WobblingText;

// A wide label with a still wave (speed 0), so offsets depend on the character index only:
// character k moves by sin(1 + 0.5 k), its upper corners twice as far.
class WobblingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* rt = platform::ui::RectTransform::Create("Title");
        rt->SetSizeDelta({600, 100});
        label = rt->gameObject().AddComponent<Text>();
        // Added after the Text, so the component finds this label instead of adding one of its
        // own.
        wobble = rt->gameObject().AddComponent<WobblingText>();
        wobble->amount = 1;
        wobble->speed = 0;
        // Replaces the phase the component drew for itself, which differs with the random state
        // and would leave Expected nothing fixed to compute from.
        wobble->baseOffset = 1;
        wobble->topModifier = 2;
        wobble->bottomModifier = 1;
    }
    // Vertical offset of each character's four corners from its laid-out quad.
    std::vector<std::vector<float>> Offsets() {
        const std::vector<LaidOutCharacter> chars = label->Characters();
        const std::vector<Vector3>& mesh = label->MeshVertices();
        std::vector<std::vector<float>> out;
        for (std::size_t k = 0; k < chars.size(); ++k) {
            // Each character owns four consecutive vertices, in the order bottom left, top left,
            // top right, bottom right; character 1 starts at vertex 4.
            const float bottom = chars[k].bottomLeft.y, top = chars[k].topRight.y;
            out.push_back({mesh[4 * k].y - bottom, mesh[4 * k + 1].y - top, mesh[4 * k + 2].y - top,
                           mesh[4 * k + 3].y - bottom});
        }
        return out;
    }
    static std::vector<float> Expected(int k) {
        // For k = 0 this is sin(1), about 0.841, with 1.683 for the upper corners; for k = 1 it is
        // sin(1.5), about 0.997 and 1.995.
        const float o = std::sin(1.0f + 0.5f * static_cast<float>(k));
        return {o, 2 * o, 2 * o, o};
    }

    platform::Engine engine;
    Text* label = nullptr;
    WobblingText* wobble = nullptr;
};

TEST_F(WobblingTextTest, FindsItsLabelAndDrawsItsPhaseFromTheEngineRandom) {
    EXPECT_EQ(wobble->textField.Get(), label);
    auto* bare = platform::GameObject::Create("Bare")->AddComponent<WobblingText>();
    ASSERT_NE(bare->textField.Get(), nullptr);  // added when missing
    EXPECT_GE(bare->baseOffset, 0.0f);
    EXPECT_LE(bare->baseOffset, 0.2f);
}

TEST_F(WobblingTextTest, TagCharactersAreSkippedAndLettersCountFromZero) {
    // Nine characters typed but two laid out: 'h' must take index 0 although three tag characters
    // precede it.
    label->SetText("<b>hi</b>");
    engine.Step(0.1);
    const auto offsets = Offsets();
    ASSERT_EQ(offsets.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        for (int v = 0; v < 4; ++v) EXPECT_NEAR(offsets[k][v], Expected(k)[v], 1e-4f);
    }
}

TEST_F(WobblingTextTest, EndIndexLimitsTheWave) {
    label->SetText("abc");
    const std::vector<float> still{0, 0, 0, 0};
    struct Case {
        int endIndex;
        // The end index is exclusive: 2 moves 'a' and 'b'. Both -1 and an index past the text,
        // such as 10, move all three letters.
        int moving;
    } cases[] = {{0, 0}, {2, 2}, {-1, 3}, {10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endIndex);
        wobble->SetEndIndex(c.endIndex);
        engine.Step(0.1);
        const auto offsets = Offsets();
        ASSERT_EQ(offsets.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            if (k < c.moving) EXPECT_NEAR(offsets[k][1], Expected(k)[1], 1e-4f) << k;
            else EXPECT_EQ(offsets[k], still) << k;
        }
    }
}

TEST_F(WobblingTextTest, CloneCopiesAmountAndSpeedOnly) {
    auto* other = platform::GameObject::Create("Other")->AddComponent<WobblingText>();
    other->amount = 7;
    other->speed = 9;
    other->topModifier = 5;
    wobble->Clone(*other);
    EXPECT_EQ(wobble->amount, 7);
    EXPECT_EQ(wobble->speed, 9);
    EXPECT_EQ(wobble->topModifier, 2);
}

}  // namespace
