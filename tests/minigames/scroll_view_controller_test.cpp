// The hub carousel: the centred index from the scroll position (halves to the even index), paging
// with the arrows, and dragging the view.

#include "minigames/scroll_view_controller.h"

#include <gtest/gtest.h>

#include "mini_game_spine_fixture.h"
#include "minigames/carousel_rule.h"
#include "minigames/mini_game_dialog.h"

namespace minigames_test {
namespace {

TEST(CarouselRuleTest, ThePositionCentresTheNearestItemWithHalvesToTheEvenOne) {
    struct Case {
        float position;
        int32_t count;
        int32_t index;
    };
    const Case cases[] = {
        {0.625f, 5, 2}, {0.375f, 5, 2}, {0.125f, 5, 0}, {0.875f, 5, 4}, {0.0f, 5, 0}, {1.0f, 5, 4},
        {0.26f, 5, 1},  {-0.3f, 5, 0},  {1.4f, 5, 4},   {0.75f, 6, 4},  {1.0f, 6, 5}, {0.5f, 1, 0}, {0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.count);
        EXPECT_EQ(CarouselRule::ItemIndex(c.position, c.count), c.index);
    }
    EXPECT_FLOAT_EQ(CarouselRule::PagePosition(3, 5), 0.75f);
    EXPECT_FLOAT_EQ(CarouselRule::PagePosition(9, 5), 1.0f);
    EXPECT_FLOAT_EQ(CarouselRule::PagePosition(2, 1), 0.0f);
}

class CarouselTest : public MiniGameSpineFixture {
protected:
    CarouselTest() {
        hub = Tolm::DialogManager::Show<MiniGameDialog>(true);
        StepSeconds(0.3);  // the centred card has grown
        carousel = hub->_carousel.Get();
    }
    float FaceScale(int index) const {
        return carousel->m_ListTransform[static_cast<size_t>(index)]->GetChild(0).LocalScale().x;
    }
    MiniGameDialog* hub = nullptr;
    ScrollViewController* carousel = nullptr;
};

TEST_F(CarouselTest, TheNextArrowPagesToTheLastItemAndThenHides) {
    ASSERT_EQ(carousel->m_ListTransform.size(), 5u);
    EXPECT_FALSE(carousel->previousButton->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(FaceScale(0), 1.0f);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        Tap(carousel->nextButton.Get());
        StepSeconds(0.6);
        EXPECT_EQ(carousel->currItemIndex, i);
        EXPECT_EQ(carousel->GetCurrentItemIndex(), i);
        EXPECT_FLOAT_EQ(FaceScale(i), 1.0f);
        EXPECT_FLOAT_EQ(FaceScale(i - 1), 0.8f);
        EXPECT_TRUE(carousel->previousButton->gameObject().ActiveSelf());
    }
    EXPECT_FLOAT_EQ(hub->_scrollRectEx->HorizontalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(carousel->nextButton->gameObject().ActiveSelf());
    Tap(carousel->previousButton.Get());
    StepSeconds(0.6);
    EXPECT_EQ(carousel->currItemIndex, 3);
    EXPECT_TRUE(carousel->nextButton->gameObject().ActiveSelf());
}

// A page whose glide ends within one frame (a slow device, a hitch) never shows the view an
// index other than the new one, so the arrows must refresh Play and themselves on their own.
class CarouselInLongFramesTest : public MiniGameSpineFixture {
protected:
    // A tap of a press frame and a release frame, both 0.6 s long.
    void SlowTap(const platform::Component* control) {
        const platform::Vector3 at = control->transform().Position();
        platform::Input::State().SetMousePosition({at.x, at.y});
        platform::Input::State().PressMouseButton(0);
        StepSeconds(0.6, 0.6);
        platform::Input::State().ReleaseMouseButton(0);
        StepSeconds(0.6, 0.6);
    }
};

TEST_F(CarouselInLongFramesTest, ThePlayButtonAndTheArrowsFollowAPageWhoseGlideTakesOneFrame) {
    progress->MiniGameUnlock = {3, 7, 9, 0};  // JigsawPuzzles (item 1) open, MatchPuzzle (item 2) not
    MiniGameDialog* hub = Tolm::DialogManager::Show<MiniGameDialog>(true);
    StepSeconds(0.3);
    ScrollViewController* carousel = hub->_carousel.Get();
    ASSERT_EQ(carousel->_txtPlay->GetText(), "LOCKED");  // the tournament needs a play first
    struct Page {
        int32_t index;
        const char* play;
    };
    for (const Page page : {Page{1, "PLAY"}, Page{2, "LOCKED"}}) {
        SCOPED_TRACE(page.index);
        SlowTap(carousel->nextButton.Get());
        EXPECT_EQ(carousel->GetCurrentItemIndex(), page.index);
        EXPECT_EQ(carousel->currItemIndex, page.index);
        EXPECT_EQ(carousel->_txtPlay->GetText(), page.play);
        EXPECT_EQ(carousel->playBtn->IsInteractable(), std::string(page.play) == "PLAY");
        EXPECT_TRUE(carousel->previousButton->gameObject().ActiveSelf());
    }
    // Back by the arrow, which is there to be pressed.
    ASSERT_TRUE(carousel->previousButton->gameObject().ActiveInHierarchy());
    SlowTap(carousel->previousButton.Get());
    EXPECT_EQ(carousel->currItemIndex, 1);
    EXPECT_EQ(carousel->_txtPlay->GetText(), "PLAY");
    EXPECT_TRUE(carousel->nextButton->gameObject().ActiveSelf());
}

TEST_F(CarouselTest, DraggingTheViewCentresAnotherItem) {
    // Two item widths to the left, dragged slowly enough that the view does not glide on.
    const platform::Vector2 from{900, 1000};
    platform::Input::State().SetMousePosition(from);
    platform::Input::State().PressMouseButton(0);
    Step();
    for (int i = 1; i <= 36; ++i) {
        platform::Input::State().SetMousePosition({from.x - 40.0f * static_cast<float>(i), from.y});
        Step();
    }
    for (int i = 0; i < 30; ++i) Step();  // the pointer rests, so no glide is left
    platform::Input::State().ReleaseMouseButton(0);
    StepSeconds(1.0);
    EXPECT_EQ(carousel->currItemIndex, 2);  // 1440 px = 720 units = two items
    EXPECT_EQ(carousel->_txtPlay->GetText(), "LOCKED");
}

}  // namespace
}  // namespace minigames_test
