/*
 * Checks a prize wheel: where its pieces go, how long a spin takes, when the effect fires and what
 * is reported at the end. A shared setup builds the wheel by hand, and each test steps the engine
 * in fixed frames, so spin times can be compared with engine time. The completion listener counts
 * calls and notes the moment, which the timing checks then use.
 */
#include "framework/widgets/wheel/wheel_spin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Vector3;
using platform::ui::RectTransform;
using platform::ui::Text;

// A wheel with a spinner, a piece template (a label in a child), a result label and an effect.
// Frames are 1/50 s.
class WheelSpinTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = RectTransform::Create("Wheel");
        wheel = root->gameObject().AddComponent<Tolm::WheelSpin>();
        wheel->spinner = RectTransform::Create("Spinner", root);
        auto* piece = RectTransform::Create("Piece");
        RectTransform::Create("Label", piece)->gameObject().AddComponent<Text>();
        wheel->dataWheelSpin.pieceTemplate = &piece->gameObject();
        wheel->dataWheelSpin.wheelItems = {"gold", "gem", "pack", "card"};
        wheel->resultText = RectTransform::Create("Result", root)->gameObject().AddComponent<Text>();
        vfx = RectTransform::Create("Fx", root)->gameObject().AddComponent<platform::ParticleSystem>();
        // Keeps the effect silent until the wheel itself starts it, so the first frame in which it
        // plays marks the pulse.
        vfx->playOnAwake = false;
        vfx->Stop();
        wheel->vfxCompleted = vfx;
        wheel->onCompleted.AddListener([this] {
            ++completions;
            completedAt = platform::Time::TimeSinceStart();
        });
    }
    void Step() { engine.Step(0.02); }

    platform::Engine engine;
    Tolm::WheelSpin* wheel = nullptr;
    platform::ParticleSystem* vfx = nullptr;
    int completions = 0;
    float completedAt = -1.0f;
};

TEST_F(WheelSpinTest, FourPiecesSitAtTheMiddlesOfTheirSectorChords) {
    wheel->SpawnPieces();
    ASSERT_EQ(wheel->spinner->ChildCount(), 4u);
    // Four items give sectors of 90 degrees with their middles at 45, 135 and so on.
    const float angles[] = {45, 135, 225, 315};  // from up, counter-clockwise
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto& piece = wheel->spinner->GetChild(i);
        const Vector3 p = piece.LocalPosition();
        const float rad = angles[i] * platform::Mathf::Deg2Rad;
        // The middle of a chord lies at the radius times the cosine of half the sector, here about
        // 70.7. The first piece is then at about (-50, 50), since counter-clockwise from up leads
        // to the left.
        const float reach = 100.0f * std::cos(45.0f * platform::Mathf::Deg2Rad);
        EXPECT_NEAR(p.x, -std::sin(rad) * reach, 1e-3f);
        EXPECT_NEAR(p.y, std::cos(rad) * reach, 1e-3f);
        EXPECT_EQ(piece.GetComponentInChildren<Text>()->GetText(), wheel->dataWheelSpin.wheelItems[i]);
    }
}

TEST_F(WheelSpinTest, SpinLastsTwoSecondsPerTurnPulsesBeforeTheEndAndReportsTheFirstItem) {
    struct Case {
        int turns;
        float seconds, peak;
    } const cases[] = {{3, 6.0f, 5.32f}, {4, 8.0f, 7.06f}, {5, 10.0f, 8.80f}};
    // Durations are two seconds per turn. The pulse times fit 0.87 times the duration plus 0.1,
    // for example 0.87 x 6 + 0.1 = 5.32.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        // Equal bounds take the randomness out of the number of turns.
        wheel->minSpinCount = wheel->maxSpinCount = c.turns;
        completions = 0;
        wheel->resultText->SetText("");
        const float start = platform::Time::TimeSinceStart();
        wheel->StartSpin();
        wheel->StartSpin();  // ignored: one spin only
        EXPECT_TRUE(wheel->isSpinning);
        std::optional<float> peakAt;
        float peakScale = 0.0f;
        // The limit is 12 s of frames, enough for the longest case of 10 s, and ends the loop if
        // completion never comes.
        for (int i = 0; i < 600 && completions == 0; ++i) {
            Step();
            peakScale = std::max(peakScale, wheel->spinner->LocalScale().x);
            // Keeps only the first frame in which the effect is seen playing.
            if (!peakAt && vfx->IsPlaying()) peakAt = platform::Time::TimeSinceStart() - start;
        }
        ASSERT_EQ(completions, 1);
        EXPECT_NEAR(completedAt - start, c.seconds, 0.05f);
        ASSERT_TRUE(peakAt);
        EXPECT_NEAR(*peakAt, c.peak, 0.05f);
        EXPECT_NEAR(peakScale, 1.2f, 1e-3f);
        EXPECT_NEAR(wheel->spinner->LocalScale().x, 1.0f, 1e-3f);
        EXPECT_FALSE(wheel->isSpinning);
        EXPECT_EQ(wheel->resultText->GetText(), "Result: gold");
        // Two more seconds would reveal a late second completion from the ignored call.
        for (int i = 0; i < 100; ++i) Step();
        EXPECT_EQ(completions, 1);
        // Clears live particles too, so the next case does not see the effect as already playing.
        vfx->Stop(true, platform::ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
}

TEST_F(WheelSpinTest, RandomTurnsStayWithinTheirBoundsBothIncluded) {
    // One turn now lasts exactly one frame, so elapsed time divided by the frame length gives the
    // number of turns. The bounds are left at their defaults, 3 and 5.
    wheel->spinDuration = 0.02f;
    bool seen[6] = {};
    for (int spin = 0; spin < 40; ++spin) {
        const float start = platform::Time::TimeSinceStart();
        wheel->StartSpin();
        while (wheel->isSpinning) Step();
        // Rounding absorbs the float error of subtracting two clock readings.
        const int turns = static_cast<int>(std::lround((completedAt - start) / 0.02f));
        // These must stop the test on failure, because the value is used as an array index just
        // below.
        ASSERT_GE(turns, 3);
        ASSERT_LE(turns, 5);
        seen[turns] = true;
    }
    // If the three counts are equally likely, 40 spins miss one of them less than once in a
    // million runs.
    EXPECT_TRUE(seen[3] && seen[4] && seen[5]);
}

TEST_F(WheelSpinTest, SpinWithoutItemsEndsWithoutAResult) {
    wheel->dataWheelSpin.wheelItems.clear();
    wheel->SpawnPieces();
    EXPECT_EQ(wheel->spinner->ChildCount(), 0u);
    wheel->resultText->SetText("before");
    // One turn takes 2 s, or 100 frames, so the 150 frames below are enough to finish. Completion
    // is still announced without items, but the result text is left alone.
    wheel->minSpinCount = wheel->maxSpinCount = 1;
    wheel->StartSpin();
    for (int i = 0; i < 150; ++i) Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_EQ(wheel->resultText->GetText(), "before");
}

}  // namespace
