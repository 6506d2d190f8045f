/*
 * Checks when a panel pops in and out and when its shown flag turns. Enabling puts the object at
 * its initial scale; a positive delay then leads to the pop by itself, while a negative one leaves
 * the panel waiting. The flag turns as soon as the delay ends, and the scale follows over later
 * frames through the tweener, so the tests check the flag first and the scale some frames later.
 */
#include "framework/widgets/text_effects/appearer.h"

#include <gtest/gtest.h>

#include "framework/tween/tweener.h"
#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Vector3;
using Tolm::Appearer;

// A scene with the tween engine and one inactive object carrying an appearer, so each test sets
// the fields before the first enabling. Frames are 0.1 s.
class AppearerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
        object = GameObject::Create("Panel");
        object->SetActive(false);
        appearer = object->AddComponent<Appearer>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1);
    }
    Vector3 Scale() const { return object->transform().LocalScale(); }

    Engine engine;
    GameObject* object = nullptr;
    Appearer* appearer = nullptr;
};

TEST_F(AppearerTest, EnablingSnapsToTheInitialScaleThenPopsInAfterTheDelay) {
    appearer->scaleInitial = Vector3(0.5f, 0.5f, 0.5f);
    appearer->appearAfter = 0.2f;
    object->SetActive(true);
    EXPECT_EQ(Scale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(appearer->shown);

    Frames(2);
    EXPECT_TRUE(appearer->shown);
    Frames(6);  // start taken a frame later, then 0.3 s of progress
    EXPECT_NEAR(Scale().x, 1.0f, 1e-4f);
}

TEST_F(AppearerTest, NegativeDelayWaitsForAnExplicitShow) {
    appearer->appearAfter = -1.0f;
    appearer->scaleInitial = Vector3(0.25f, 0.25f, 0.25f);
    object->SetActive(true);
    Frames(10);
    EXPECT_EQ(Scale(), Vector3(0.25f, 0.25f, 0.25f));
    EXPECT_FALSE(appearer->shown);
}

TEST_F(AppearerTest, DisablingCancelsPendingPopCommands) {
    appearer->appearAfter = 0.3f;
    appearer->hideDelay = 0.3f;
    object->SetActive(true);
    // Set by hand because the delayed show has not run. With the flag already true only a hide
    // could change it, and a scale still at zero rules out the show.
    appearer->shown = true;
    appearer->HideWithDelay();
    appearer->SetEnabled(false);
    // One second outlasts both 0.3 s delays.
    Frames(10);
    EXPECT_TRUE(appearer->shown);  // neither the delayed Show nor the delayed Hide ran
    EXPECT_EQ(Scale(), Vector3(0, 0, 0));
}

TEST_F(AppearerTest, HideWithDelayPopsOutToTheHideScale) {
    appearer->appearAfter = -1.0f;
    appearer->hideDelay = 0.2f;
    appearer->scaleHide = Vector3(0.1f, 0.1f, 0.1f);
    object->SetActive(true);
    // Enabling has put the object at its initial scale, so full size is set here to give the hide
    // something to shrink.
    object->transform().SetLocalScale(Vector3::one);
    appearer->shown = true;
    appearer->HideWithDelay();
    Frames(1);
    EXPECT_TRUE(appearer->shown);
    Frames(1);
    EXPECT_FALSE(appearer->shown);
    Frames(6);
    EXPECT_NEAR(Scale().x, 0.1f, 1e-4f);
}

}  // namespace
