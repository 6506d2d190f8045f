/*
 * Drives a plain tutorial hand and a derived one through the same base calls. The base runs the
 * action inside InitTut and leaves visibility to Show and Hide, while an override may keep the
 * action for later and show the object itself.
 */
#include "framework/tutorial/tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::GameObject;

TEST(TutorialTest, TheBaseRunsTheActionAtOnceAndOnlyShowsAndHides) {
    Engine engine;
    GameObject* object = GameObject::Create("Hand");
    object->SetActive(false);
    Tutorial* hand = object->AddComponent<Tutorial>();

    int ran = 0;
    hand->InitTut([&] { ++ran; }, ETutorial::Spin);
    EXPECT_EQ(ran, 1);                 // before any Show
    EXPECT_FALSE(object->ActiveSelf());
    hand->InitTut();                   // no action: nothing
    EXPECT_EQ(ran, 1);

    hand->Show();
    // Repeated calls must be harmless, so callers need not track the current state.
    hand->Show();
    EXPECT_TRUE(object->ActiveSelf());
    hand->Hide();
    hand->Hide();
    EXPECT_FALSE(object->ActiveSelf());
}

// A hand that keeps the action for a tap on its target, as the feature hands do.
class TapHand : public Tutorial {
public:
    Callback onTap;
    // Starts on a value the test does not pass, so the later check proves that InitTut stored its
    // argument.
    ETutorial kind = ETutorial::UnlockRank;
    void InitTut(Callback cb, ETutorial et) override {
        onTap = std::move(cb);
        kind = et;
        Show();
    }
};

TEST(TutorialTest, ADerivedHandIsDrivenThroughTheBase) {
    Engine engine;
    GameObject* object = GameObject::Create("Hand");
    object->SetActive(false);
    // Held as the base type so that InitTut has to reach the override by virtual dispatch.
    Tutorial* hand = object->AddComponent<TapHand>();
    int ran = 0;
    hand->InitTut([&] { ++ran; }, ETutorial::Modify);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(object->ActiveSelf());
    auto* tap = static_cast<TapHand*>(hand);
    EXPECT_EQ(tap->kind, ETutorial::Modify);
    // Fails if a change to the enum gives Modify another number.
    EXPECT_EQ(static_cast<int>(tap->kind), 6);
    tap->onTap();
    EXPECT_EQ(ran, 1);
}

}  // namespace
