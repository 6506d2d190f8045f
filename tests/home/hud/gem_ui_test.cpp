// The gem counter: gems shown as stored, the add that writes or only animates, and its floor at 0.
#include "home/hud/gem_ui.h"

#include <gtest/gtest.h>

#include "cards/progress/res_data.h"
#include "home/counter_fixture.h"

namespace {

class GemUITest : public CounterFixture {
protected:
    GemUITest() {
        gem = counter->AddComponent<GemUI>();
        gem->gemText = text;
        gem->gemEffect = effect;
        gem->fillText = fill;
        gem->_uiUpdate = labelTemplate;
    }
    GemUI* gem = nullptr;
};

TEST_F(GemUITest, AddsCountFromTheBalanceBeforeTheChangeAndEndOnTheStoredBalance) {
    struct Case {
        const char* label;
        int stored;      // before the call (already raised by the caller when !isAddData)
        int amount;
        float delay;
        bool isAddData;
        const char* changeLabel;
        int balance;     // stored afterwards
        const char* firstCounted;
        const char* shownAtEnd;
    };
    const Case cases[] = {
        {"spend past zero", 30, -50, 0.0f, true, "-50", 0, "30", "0"},
        {"animation only", 120, 20, 0.2f, false, "+20", 120, "100", "120"},
        {"plain add", 5, 7, 0.0f, true, "+7", 12, "5", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResData::SetGem(c.stored);
        gem->Show();
        gem->AddGem(c.amount, c.delay, c.isAddData);
        EXPECT_EQ(ResData::Gem(), c.balance);
        std::vector<platform::GameObject*> labels = Labels();
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(LabelText(labels.back()), c.changeLabel);

        // A marker, so the first counted frame stands out from the text left by Show.
        text->SetText("x");
        const std::vector<std::string> shown = Record(20);
        std::string first;
        for (const std::string& frame : shown) {
            if (frame != "x") {
                first = frame;
                break;
            }
        }
        EXPECT_EQ(first, c.firstCounted);
        EXPECT_EQ(shown.back(), c.shownAtEnd);
        for (const std::string& frame : shown) EXPECT_NE(frame.front(), '-') << frame;  // never a negative count
        Step(20);  // labels gone before the next case
    }
}

TEST_F(GemUITest, ShowAndDeactivationShowTheStoredGems) {
    ResData::SetGem(42);
    gem->Show();
    EXPECT_EQ(text->GetText(), "42");
    gem->SetGem(9);
    EXPECT_EQ(text->GetText(), "9");
    gem->Hide();
    EXPECT_EQ(text->GetText(), "42");
}

}  // namespace
