// The mini-game developer scripts (the combination finder and the button panel, developer builds
// only) and the UI rectangle helper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/dev/rect_transform_ext.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/ui_driver.h"

#if CARDGAME_DEVELOPER
#include "framework/ui/ui_factory.h"
#include "minigames/dev/test.h"
#include "minigames/dev/test_mini_game.h"
#endif

namespace {

// Tests the rectangle helper in every build and the two developer scripts only where
// CARDGAME_DEVELOPER is set. ToRect is checked by plain arithmetic on one child rectangle. The
// combination finder is driven through its public fields and judged by the lines it logs and the
// list it keeps. The button panel is built by hand and tapped through the UI driver.
TEST(RectTransformExtTest, ToRectMovesTheRectangleByTheLocalPositionAndShrinksItByTheBias) {
    platform::Engine engine;
    auto* parent = platform::ui::RectTransform::Create("Parent");
    auto* rect = platform::ui::RectTransform::Create("Element", parent);
    rect->SetSizeDelta({100, 40});  // centred pivot: the rectangle runs from (-50, -20)
    rect->SetLocalPosition({10, 5, 0});
    const platform::Rect plain = RectTransformExt::ToRect(*rect);
    // The left edge is -50 + 10 = -40 and the bottom edge -20 + 5 = -15; the size stays as it was.
    EXPECT_FLOAT_EQ(plain.x, -40);
    EXPECT_FLOAT_EQ(plain.y, -15);
    EXPECT_FLOAT_EQ(plain.width, 100);
    EXPECT_FLOAT_EQ(plain.height, 40);
    const platform::Rect inner = RectTransformExt::ToRect(*rect, 2);
    // A bias of 2 moves each of the four edges inwards by 2: x goes from -40 to -38, while the
    // width loses it on both sides, 100 - 2 * 2 = 96.
    EXPECT_FLOAT_EQ(inner.x, -38);
    EXPECT_FLOAT_EQ(inner.y, -13);
    EXPECT_FLOAT_EQ(inner.width, 96);
    EXPECT_FLOAT_EQ(inner.height, 36);
}

#if CARDGAME_DEVELOPER

class CombinationFinderTest : public ::testing::Test {
protected:
    // Sets the finder's inputs, runs one search and returns the messages it logged. `count` is how
    // many numbers make up a combination and `least` the smallest sum that is accepted. The log is
    // taken on each run, so a test can call this repeatedly and compare whole lists.
    std::vector<std::string> Run(std::vector<int32_t> numbers, int32_t count, int32_t least) {
        finder->arrayA = std::move(numbers);
        finder->cardClass = count;
        finder->cardNumber = least;
        finder->StartGame();
        std::vector<std::string> lines;
        for (const auto& line : log.TakeLines()) lines.push_back(line.message);
        return lines;
    }
    platform::Engine engine;
    platform::CapturingLogSink log;
    ::Test* finder = platform::GameObject::Create("Finder")->AddComponent<::Test>();
};

TEST_F(CombinationFinderTest, EveryPairReachingTheSumIsLoggedInIndexOrder) {
    // The limit is inclusive: 2 + 7 = 9 is kept, while 2 + 1 = 3 and 7 + 1 = 8 are dropped. Pairs
    // follow the positions in the input, not the size of their sums, so 7, 8 comes before 1, 8.
    EXPECT_EQ(Run({2, 7, 1, 8}, 2, 9), (std::vector<std::string>{"Elements: 2, 7 (Sum: 9)", "Elements: 2, 8 (Sum: 10)",
                                                                  "Elements: 7, 8 (Sum: 15)", "Elements: 1, 8 (Sum: 9)"}));
    EXPECT_EQ(finder->combinations, (std::vector<std::vector<int32_t>>{{2, 7}, {2, 8}, {7, 8}, {1, 8}}));
}

TEST_F(CombinationFinderTest, ABadCountLogsTheErrorOnlyAndNoMatchSaysSo) {
    // With four numbers, a count is valid from 1 to 4; 5 asks for more numbers than there are.
    for (int32_t count : {0, 5, -1}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(Run({2, 7, 1, 8}, count, 9), (std::vector<std::string>{::Test::kInvalidCountLine}));
    }
    // The count of 3 is valid here, but the largest three numbers reach only 2 + 7 + 8 = 17.
    EXPECT_EQ(Run({2, 7, 1, 8}, 3, 100),
              (std::vector<std::string>{"No combinations of 3 elements found with a sum greater than 100."}));
    EXPECT_TRUE(finder->combinations.empty());
}

TEST_F(CombinationFinderTest, LargeNumbersDoNotWrapTheirSum) {
    const int32_t big = 2000000000;
    // The sum is 4000000000, above the int32_t maximum of 2147483647. Wrapped to 32 bits it would
    // be -294967296, and the pair would miss the limit.
    EXPECT_EQ(::Test::FindCombinations({big, big}, 2, big).size(), 1u);
}

TEST(TestMiniGameTest, EachOfTheFirstThreeButtonsClosesThePanel) {
    for (int pressed = 0; pressed < 3; ++pressed) {
        SCOPED_TRACE(pressed);
        // A tap closes the panel, so each button gets a new engine and a new panel.
        platform::Engine engine;
        UiDriver ui(engine);
        auto* canvas = platform::ui::RectTransform::Create("Canvas");
        canvas->SetSizeDelta({540, 960});
        canvas->gameObject().AddComponent<platform::ui::Canvas>();
        auto* panel = Tolm::Ui::Rect(canvas, "Panel", {540, 960});
        auto* script = panel->gameObject().AddComponent<TestMiniGame>();
        for (int i = 0; i < 3; ++i) {
            Tolm::Ui::ButtonView button = Tolm::Ui::MakeButton(panel, "Game " + std::to_string(i), "primary");
            // The tops lie at 100, 220 and 340 and each button is 80 high, which leaves gaps of
            // 40, so a tap can hit one button only.
            Tolm::Ui::PlaceAt(button.rect, {40, 100.0f + 120.0f * static_cast<float>(i)}, {300, 80});
            script->buttons.emplace_back(button.button);
        }
        // The buttons are handed to the script after it was added to the panel, so one frame runs
        // before the tap.
        engine.Step(1.0 / 60);
        ui.Tap(script->buttons[static_cast<size_t>(pressed)]->gameObject());
        EXPECT_FALSE(panel->gameObject().ActiveSelf());
    }
}

#endif  // CARDGAME_DEVELOPER

}  // namespace
