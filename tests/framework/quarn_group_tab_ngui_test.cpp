/*
 * Drives a tab group through a simulated engine and checks which tab is chosen, which pages are
 * visible, where they slide and in what order events fire. The fixture builds the group, but the
 * default tab is only chosen when the engine first steps, so each test sets its options before
 * that step. Listeners on the group and on each tab append to one shared list, which makes the
 * order between their events visible. Time passes only through engine steps, so slides and delays
 * are checked at exact moments.
 */
#include "framework/widgets/tabs/quarn_group_tab_ngui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/quarn_engine/ui/ui_element.h"
#include "framework/widgets/tabs/quarn_tab_ngui.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::ui::RectTransform;
using QuarnEngine::UI::UIElement;

// A group of three tabs and three element pages in a 600-wide viewport centred at (1000, 0).
class QuarnGroupTabNGUITest : public ::testing::Test {
protected:
    void SetUp() override {
        viewPort = RectTransform::Create("ViewPort");
        viewPort->SetSizeDelta({600, 100});
        viewPort->SetPosition({1000, 0, 0});
        GameObject* root = GameObject::Create("Tabs");
        group = root->AddComponent<QuarnGroupTabNGUI>();
        group->viewPort = viewPort;
        group->AtleastOneTabChoosed = true;
        for (int i = 0; i < 3; ++i) {
            GameObject* tabObject = GameObject::Create("Tab" + std::to_string(i));
            tabObject->transform().SetParent(&root->transform());
            tabObject->AddComponent<platform::ui::Image>();
            tabObject->AddComponent<platform::ui::Button>();
            auto* tab = tabObject->AddComponent<QuarnTabNGUI>();
            tab->eventOnPressed.AddListener([this](int index) { events.push_back("press " + std::to_string(index)); });
            tab->eventOnUnPress.AddListener([this](int index) { events.push_back("release " + std::to_string(index)); });
            group->groupTab.emplace_back(tab);

            GameObject* page = GameObject::Create("Page" + std::to_string(i));
            pages.push_back(page->AddComponent<UIElement>());
            // Pages start hidden, so a page found active later was brought up by the group.
            page->SetActive(false);
            group->groupLayer.emplace_back(&page->transform());
        }
        group->onChooseIndex.AddListener([this](int index) { events.push_back("choose " + std::to_string(index)); });
    }
    // Steps the engine in tenths of a second. The 1e-9 absorbs rounding: ten additions of 0.1 give
    // slightly less than 1.0, so Run(1.0) would otherwise take an eleventh step.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) engine.Step(0.1);
    }
    float PageX(int i) const { return pages[static_cast<std::size_t>(i)]->transform().Position().x; }

    std::vector<std::string> events;  // before the engine: its teardown may still fire the listeners
    Engine engine;
    RectTransform* viewPort = nullptr;
    QuarnGroupTabNGUI* group = nullptr;
    std::vector<UIElement*> pages;
};

TEST_F(QuarnGroupTabNGUITest, StartChoosesTheDefaultTabAndAClickChoosesAnother) {
    group->defaultTab = 2;
    engine.Step(0.1);
    EXPECT_EQ(group->CurrentTab(), 2);
    EXPECT_TRUE(group->groupTab[2]->Pressed());
    EXPECT_TRUE(pages[2]->gameObject().ActiveSelf());
    // The group reports the choice before the tab reports its press, and there is no release
    // because no tab was pressed before.
    EXPECT_EQ(events, (std::vector<std::string>{"choose 2", "press 2"}));

    events.clear();
    group->groupTab[0]->ButtonTab()->Press();
    EXPECT_EQ(group->CurrentTab(), 0);
    // On a change the order is the group's choice, the new tab's press, then the old tab's
    // release; listeners may see the new tab pressed before the old one is let go.
    EXPECT_EQ(events, (std::vector<std::string>{"choose 0", "press 0", "release 2"}));
    EXPECT_TRUE(pages[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(pages[2]->gameObject().ActiveSelf());  // without sliding the old page stays
}

TEST_F(QuarnGroupTabNGUITest, SlideFromTabTwoToZeroEntersFromTheLeftAndLeavesToTheRight) {
    group->defaultTab = 2;
    group->pageSwapTween = true;
    engine.Step(0.1);
    // The outgoing page is put at the viewport's centre so that its slide has a known start.
    pages[2]->transform().SetPosition({1000, 0, 0});

    group->changeTab(0, true);
    // Going to a lower index, the new page starts one viewport width left of the centre, 1000 -
    // 600 = 400, and moves to 1000, while the old page leaves to 1000 + 600 = 1600.
    EXPECT_FLOAT_EQ(PageX(0), 400.0f);
    Run(0.4);
    EXPECT_NEAR(PageX(0), 1000.0f, 1e-3);
    EXPECT_NEAR(PageX(2), 1600.0f, 1e-3);
}

TEST_F(QuarnGroupTabNGUITest, ChoosingTheChosenTabShowsItsPageAgainWithoutEventsOrSlide) {
    group->pageSwapTween = true;
    engine.Step(0.1);
    pages[0]->transform().SetPosition({1000, 0, 0});
    pages[0]->close();
    pages[0]->gameObject().SetActive(true);  // closed but still on screen
    events.clear();

    group->groupTab[0]->performClick();
    // A click on the chosen tab still raises the group's choose event, but the tab itself raises
    // neither press nor release. The page is reopened where it stands, even with sliding turned
    // on.
    EXPECT_EQ(events, std::vector<std::string>{"choose 0"});
    EXPECT_TRUE(pages[0]->IsActive());
    EXPECT_FLOAT_EQ(PageX(0), 1000.0f);
}

TEST_F(QuarnGroupTabNGUITest, LoadingIndicatorShowsForOneSecondAndThePageComesUpAfterAFifth) {
    GameObject* indicator = GameObject::Create("Loading");
    indicator->SetActive(false);
    group->waitingLoadTab = indicator;
    group->AtleastOneTabChoosed = false;
    engine.Step(0.1);

    group->changeTab(1, false);
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_TRUE(pages[1]->gameObject().ActiveSelf());  // the element's show activates at once
    pages[1]->gameObject().SetActive(false);

    // A page brought up by its canvas group alone waits for the indicator.
    GameObject& page = pages[2]->gameObject();
    platform::Destroy(pages[2]);
    page.AddComponent<platform::ui::CanvasGroup>();
    group->useCanvasGroupHide = true;
    // Lets the first indicator run out, so that the next change is seen to switch it on again.
    Run(1.0);
    EXPECT_FALSE(indicator->ActiveSelf());

    group->changeTab(2, false);
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_FALSE(page.ActiveSelf());
    // From here the time since changeTab is 0.2 s when the page is up, 0.9 s with the indicator
    // still showing, and 1.1 s when it is gone.
    Run(0.2);
    EXPECT_TRUE(page.ActiveSelf());
    Run(0.7);
    EXPECT_TRUE(indicator->ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(indicator->ActiveSelf());
}

TEST_F(QuarnGroupTabNGUITest, EnablingAgainKeepsTabTwoUnlessThePageIsRefreshed) {
    engine.Step(0.1);
    group->changeTab(2, false);
    events.clear();
    group->gameObject().SetActive(false);
    // Switching the object off and on does not choose again by default: tab 2 stays and no event
    // fires.
    group->gameObject().SetActive(true);
    EXPECT_EQ(group->CurrentTab(), 2);
    EXPECT_TRUE(events.empty());

    group->refreshPageOnEnable = true;
    group->gameObject().SetActive(false);
    // With refreshPageOnEnable set, enabling goes back to tab 0 and raises the full series of
    // events, including the release of tab 2.
    group->gameObject().SetActive(true);
    EXPECT_EQ(group->CurrentTab(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"choose 0", "press 0", "release 2"}));
}

}  // namespace
