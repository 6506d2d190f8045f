/*
 * Exercises the show and close life cycle of a UI element, with and without tweens. A helper
 * builds each element on its own object and makes its callbacks append to a shared list, so the
 * order of events can be compared. Time moves only when a test steps the engine, which lets it
 * look at an element halfway through a tween. Further cases cover the back command and cloning.
 */
#include "framework/quarn_engine/ui/ui_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/templates.h"
#include "platform/tween/tween_player.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::TweenPlayer;
using QuarnEngine::UI::UIElement;

class UIElementTest : public ::testing::Test {
protected:
    // An element on its own object, with the tweens asked for (0.5 s each) on that object.
    UIElement* Element(bool withShow, bool withClose) {
        GameObject* object = GameObject::Create("Panel");
        UIElement* element = object->AddComponent<UIElement>();
        if (withShow) element->localTweenShow = Player(*object);
        if (withClose) element->tweenClose = Player(*object);
        // Run by hand because the element is assembled in code; it comes after the tweens are
        // assigned so that it finds them in place.
        element->OnAfterDeserialize();
        element->onShowEvent = [this] { events.push_back("show"); };
        element->_onShowSceneEvent.AddListener([this] { events.push_back("show scene"); });
        element->onHideEvent = [this] { events.push_back("hide"); };
        element->_onHideSceneEvent.AddListener([this] { events.push_back("hide scene"); });
        return element;
    }
    static TweenPlayer* Player(GameObject& object) {
        auto* player = object.AddComponent<TweenPlayer>();
        player->SetDuration(0.5f);
        return player;
    }
    void Run(double seconds) {
        // An eighth of a second is exact in binary, so the steps add up without drift, and the
        // small margin prevents an extra step at the end. Run(0.5) takes four steps, just enough
        // for one tween.
        for (double t = 0; t < seconds - 1e-9; t += 0.125) engine.Step(0.125);
    }

    // Before the engine: its teardown disables the elements, whose callbacks write here.
    std::vector<std::string> events;
    Engine engine;
};

TEST_F(UIElementTest, WithoutTweensShowAndCloseToggleTheObjectAndFireCallbacksBeforeSceneEvents) {
    UIElement* element = Element(false, false);
    element->gameObject().SetActive(false);
    // Drops whatever the deactivation above recorded, so the final list holds only what show and
    // close caused.
    events.clear();

    element->show();
    EXPECT_TRUE(element->gameObject().ActiveSelf());
    EXPECT_TRUE(element->IsActive());
    element->close();
    EXPECT_FALSE(element->gameObject().ActiveSelf());
    EXPECT_FALSE(element->IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"show", "show scene", "hide", "hide scene"}));
}

TEST_F(UIElementTest, CloseOnAnInactiveObjectOnlyClearsTheFlag) {
    UIElement* element = Element(true, true);
    element->show();
    element->gameObject().SetActive(false);
    events.clear();
    // With the object already inactive, close neither starts the close tween nor reports a hide;
    // only the flag changes.
    element->close();
    EXPECT_FALSE(element->IsActive());
    EXPECT_FALSE(element->gameObject().ActiveSelf());
    EXPECT_FALSE(element->tweenClose->IsPlaying());
    EXPECT_TRUE(events.empty());
}

TEST_F(UIElementTest, ShowTweenPlayedBackDeactivatesTheObjectWhenItArrives) {
    UIElement* element = Element(true, false);
    element->show();
    Run(0.5);
    EXPECT_FLOAT_EQ(element->localTweenShow->NormalizedTime(), 1.0f);
    // With no close tween, closing runs the show tween backwards from 1. After 0.25 s it is
    // halfway and the object must still be active; another 0.375 s takes it past the 0.5 s needed.
    element->close();
    Run(0.25);
    EXPECT_TRUE(element->gameObject().ActiveSelf());
    Run(0.375);
    EXPECT_FALSE(element->gameObject().ActiveSelf());
}

TEST_F(UIElementTest, ShowCutsOffACloseInProgress) {
    UIElement* element = Element(true, true);
    element->show();
    Run(0.5);
    element->close();
    Run(0.25);
    ASSERT_TRUE(element->tweenClose->IsPlaying());

    // Showing again must stop the half-played close tween and rewind it to 0.
    element->show();
    EXPECT_FALSE(element->tweenClose->IsPlaying());
    EXPECT_FLOAT_EQ(element->tweenClose->NormalizedTime(), 0.0f);
    // Longer than either tween, so a close that was still pending would have deactivated the
    // object by now.
    Run(1.0);
    EXPECT_TRUE(element->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(element->localTweenShow->NormalizedTime(), 1.0f);
}

TEST_F(UIElementTest, ImmediateShowAndCloseJumpToTheEnds) {
    // The end state depends on which tween does the closing: a close tween jumps forward to 1,
    // while a lone show tween jumps back to 0.
    for (bool withClose : {false, true}) {
        SCOPED_TRACE(withClose ? "close tween" : "show tween only");
        UIElement* element = Element(true, withClose);
        element->show(true);
        EXPECT_FLOAT_EQ(element->localTweenShow->NormalizedTime(), 1.0f);
        element->close(false);  // does nothing
        EXPECT_TRUE(element->gameObject().ActiveSelf());
        element->close(true);
        EXPECT_FALSE(element->gameObject().ActiveSelf());
        EXPECT_FALSE(element->IsActive());
        if (withClose) EXPECT_FLOAT_EQ(element->tweenClose->NormalizedTime(), 1.0f);
        else EXPECT_FLOAT_EQ(element->localTweenShow->NormalizedTime(), 0.0f);
    }
}

TEST_F(UIElementTest, BackCommandClosesOnlyARegisteredElement) {
    UIElement* element = Element(false, false);
    element->show();
    element->OnBack();
    EXPECT_TRUE(element->gameObject().ActiveSelf());
    EXPECT_FALSE(element->BlockHere());
    // Until this flag is set, OnBack leaves the element open and BlockHere is false. Afterwards
    // BlockHere stays true even though the element has just been closed.
    element->RegisterOnBack = true;
    element->OnBack();
    EXPECT_FALSE(element->gameObject().ActiveSelf());
    EXPECT_TRUE(element->BlockHere());
}

TEST_F(UIElementTest, CloneWiresItsOwnTweensAndLeavesTheOriginalsAlone) {
    UIElement* original = Element(true, true);
    original->show(true);
    UIElement* clone = platform::Instantiate(*original, nullptr);
    // The clone must refer to the tween on its own object; sharing the original's would tie the
    // two elements' closing together.
    ASSERT_NE(clone->tweenClose.Get(), original->tweenClose.Get());

    clone->close();
    // Five steps, one more than the 0.5 s tween needs. The original is closed afterwards to show
    // that its own wiring still works.
    Run(0.625);
    EXPECT_FALSE(clone->gameObject().ActiveSelf());
    EXPECT_TRUE(original->gameObject().ActiveSelf());

    original->close();
    Run(0.625);
    EXPECT_FALSE(original->gameObject().ActiveSelf());
}

}  // namespace
