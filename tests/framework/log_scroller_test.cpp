/*
 * Checks a log that stores each message with a time stamp, both as a string and as a text object
 * under a content rectangle, with the newest entry first in both.
 */
#include "framework/markers/log_scroller.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

TEST(LogScrollerTest, NewLinesGoOnTopNamedInOrderWithTheTimeStamp) {
    platform::Engine::Options options;
    // A fixed clock makes the stamp predictable: hour 14 is written as 02 PM, while month and day
    // get no leading zero.
    options.clock = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 5, 14, 7, 9));
    platform::Engine engine(std::move(options));
    auto* content = platform::ui::RectTransform::Create("Content");
    auto* scroller = platform::GameObject::Create("Log")->AddComponent<LogScroller>();
    scroller->_content = &content->gameObject();

    scroller->Log("first");
    scroller->Log("second");
    ASSERT_EQ(content->ChildCount(), 2u);
    EXPECT_EQ(content->GetChild(0).Name(), "text-1");
    EXPECT_EQ(content->GetChild(1).Name(), "text-0");
    ASSERT_EQ(scroller->texts.size(), 2u);
    EXPECT_EQ(scroller->texts[0], "3/5/2024 02:07:09 PM\nsecond\n");
    EXPECT_EQ(content->GetChild(0).GetComponent<platform::ui::Text>()->GetText(), scroller->texts[0]);

    scroller->ClearLogs();
    // The frame lets the removal of the text objects take effect before the children are counted.
    engine.Step(0.016);
    EXPECT_TRUE(scroller->texts.empty());
    EXPECT_EQ(content->ChildCount(), 0u);
    scroller->Log("third");
    EXPECT_EQ(content->GetChild(0).Name(), "text-2");  // the count goes on
}

}  // namespace
