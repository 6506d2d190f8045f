#include "framework/widgets/speech/speech_bubble_mouth.h"

#include <gtest/gtest.h>

#include "framework/tween/tweener.h"
#include "platform/engine.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vector3;
using Tolm::SpeechBubble;
using Tolm::SpeechBubbleMouth;

// A face whose mouth listens to a bubble. Frames are 0.01 s; the bubble reveals one character
// every 0.02 s, so vowels 0.02 s apart keep the mouth open (it closes 0.05 s after the last).
class SpeechBubbleMouthTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
        auto* bubbleRoot = platform::ui::RectTransform::Create("Bubble");
        bubble = bubbleRoot->gameObject().AddComponent<SpeechBubble>();
        bubble->delayBetweenWords = 0.02f;
        closedDrawing = GameObject::Create("Closed");

        face = GameObject::Create("Mouth");
        face->SetActive(false);
        face->transform().SetLocalScale(Vector3(2, 2, 2));
        sprite = face->AddComponent<platform::render::WorldRenderer>();
        mouth = face->AddComponent<SpeechBubbleMouth>();
        mouth->speechBubble = bubble;
        mouth->hideOnOpen = closedDrawing;
        face->SetActive(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.01);
    }
    bool Open() const { return sprite->Enabled(); }

    Engine engine;
    SpeechBubble* bubble = nullptr;
    GameObject* face = nullptr;
    GameObject* closedDrawing = nullptr;
    platform::render::WorldRenderer* sprite = nullptr;
    SpeechBubbleMouth* mouth = nullptr;
};

TEST_F(SpeechBubbleMouthTest, StartsClosedAndHiddenWithThePlacedScaleAsOpenScale) {
    EXPECT_FALSE(Open());
    EXPECT_EQ(mouth->openScale, Vector3(2, 2, 2));
    EXPECT_EQ(face->transform().LocalScale(), Vector3(0, 0, 0));
}

TEST_F(SpeechBubbleMouthTest, ARunOfVowelsKeepsTheMouthOpenUntilAfterTheLast) {
    bubble->Show("aea", false);  // vowels at 0, 0.02 and 0.04 s
    EXPECT_TRUE(Open());
    EXPECT_FALSE(closedDrawing->ActiveSelf());
    Frames(8);  // 0.08 s: 0.04 s after the last vowel
    EXPECT_TRUE(Open());
    EXPECT_GT(face->transform().LocalScale().x, 1.5f);  // on its way to the open scale
    Frames(6);  // closes at 0.09 s, hidden 0.02 s later
    EXPECT_FALSE(Open());
    EXPECT_TRUE(closedDrawing->ActiveSelf());
    EXPECT_NEAR(face->transform().LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(SpeechBubbleMouthTest, UpperCaseVowelsDoNotOpenTheMouth) {
    bubble->Show("AEIOU", false);
    Frames(15);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(closedDrawing->ActiveSelf());
}

TEST_F(SpeechBubbleMouthTest, ADestroyedMouthStopsListeningToItsBubble) {
    platform::Destroy(face);
    Frames(1);
    EXPECT_EQ(bubble->onVocal.ListenerCount(), 0u);
    bubble->Show("aaa", false);  // would reach a dead mouth without the removal
    Frames(10);
    EXPECT_TRUE(bubble->done);
}

}  // namespace
