/*
 * Drives a SpeechBubble frame by frame and checks the label text, the message queue and the events
 * it raises. Show writes the first character at once, and later frames move the rest out of a
 * transparent tag until done is set. A tap on Space either completes a running reveal, starts the
 * next queued message or hides the bubble. The fixture's listeners count completions, vowels and
 * words, and each test calls Wake once its fields are set.
 */
#include "framework/widgets/speech/speech_bubble.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tween/tweener.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Engine;
using platform::Input;
using platform::KeyCode;
using platform::ui::RectTransform;
using platform::ui::Text;
using Tolm::SpeechBubble;

// Opens a fully transparent colour tag. Text not yet revealed stays in the label behind it, so it
// keeps its place in the layout and the visible part does not shift.
const std::string kHidden = "<color=#00000000>";

// A bubble with its label and appearer, built inactive so each test sets fields before it wakes.
// Letters and words both wait one 0.1 s frame, so every frame reveals one character.
class SpeechBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
        root = RectTransform::Create("Bubble");
        root->SetSizeDelta({600, 200});
        root->gameObject().SetActive(false);
        bubble = root->gameObject().AddComponent<SpeechBubble>();
        label = RectTransform::Create("Label", root)->gameObject().AddComponent<Text>();
        bubble->textArea = label;
        pop = root->gameObject().AddComponent<Tolm::Appearer>();
        pop->appearAfter = -1;
        bubble->appearer = pop;
        bubble->delayBetweenLetters = 0.1f;
        bubble->delayBetweenWords = 0.1f;
        bubble->onCompleted.AddListener([this] { ++completed; });
        bubble->onVocal.AddListener([this] { ++vowels; });
        bubble->onWord.AddListener([this] { ++words; });
    }
    void Wake() { root->gameObject().SetActive(true); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1);
    }
    // Holds Space for one frame and then releases it, so that the next Tap is a new press and not
    // a key still held.
    void Tap() {
        Input::State().PressKey(KeyCode::Space);
        engine.Step(0.1);
        Input::State().ReleaseKey(KeyCode::Space);
    }
    // Every label text the reveal writes, from Show to completion.
    std::vector<std::string> RevealSteps(const std::string& message) {
        // Records the text only when it changes, so two characters that give the same label text
        // count as one step. The limit of 100 frames ends the loop if a reveal never completes.
        // Any earlier reveal must be done, since an unforced Show during one only queues the
        // message.
        std::vector<std::string> steps;
        bubble->Show(message, false);
        steps.push_back(label->GetText());
        for (int guard = 0; guard < 100 && !bubble->done; ++guard) {
            engine.Step(0.1);
            if (label->GetText() != steps.back()) steps.push_back(label->GetText());
        }
        return steps;
    }

    Engine engine;
    RectTransform* root = nullptr;
    SpeechBubble* bubble = nullptr;
    Text* label = nullptr;
    Tolm::Appearer* pop = nullptr;
    int completed = 0;
    int vowels = 0;
    int words = 0;
};

TEST_F(SpeechBubbleTest, MarkedWordIsHighlightedWhileRevealedAndBracketsNeverShow) {
    Wake();
    // Eight characters give seven texts: the opening bracket adds an empty red pair, while the
    // closing one changes nothing because the pair was already closed for display.
    const std::vector<std::string> steps = RevealSteps("a (bc) d");
    const std::string red = "<color=#FF0000>";
    const std::vector<std::string> expected = {
        "a" + kHidden + " bc d</color>",
        "a " + kHidden + "bc d</color>",
        "a " + red + "</color>" + kHidden + "bc d</color>",
        "a " + red + "b</color>" + kHidden + "c d</color>",
        "a " + red + "bc</color>" + kHidden + " d</color>",
        "a " + red + "bc</color> " + kHidden + "d</color>",
        "a " + red + "bc</color> d" + kHidden + "</color>",
    };
    // "a (bc)" and "a (bc" read the same once closed, so the label text of those two steps repeats.
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(bubble->showing);
    EXPECT_TRUE(pop->shown);
}

TEST_F(SpeechBubbleTest, WithoutStaticPlacingOnlyTheRevealedHeadIsWritten) {
    bubble->staticPlacing = false;
    bubble->highlightColor = {0, 1, 0.2f, 1};
    Wake();
    const std::vector<std::string> steps = RevealSteps("(hi)");
    ASSERT_EQ(steps.size(), 3u);  // "(" and "(hi)" read like "(h" closed and "(hi" closed
    // Each channel is scaled to 0-255 and written as two hex digits: 0 gives 00, 1 gives FF and
    // 0.2 gives 51, which is 33.
    EXPECT_EQ(bubble->hex, "00FF33");
    EXPECT_EQ(steps[1], "<color=#00FF33>h</color>");
    EXPECT_EQ(steps.back(), "<color=#00FF33>hi</color>");
}

TEST_F(SpeechBubbleTest, TapCompletesTheRevealThenMovesToEachQueuedMessageThenHides) {
    Wake();
    bubble->Show("first message", false);
    // The first message is still being revealed, so this one and the next wait in the queue.
    bubble->Show("second", false);
    bubble->Show("third", false);
    EXPECT_EQ(bubble->queue.size(), 2u);

    Tap();
    EXPECT_TRUE(bubble->done);
    // A reveal cut short by a tap writes the plain message, while one that runs to its end leaves
    // an empty transparent pair behind it, as "second" does below.
    EXPECT_EQ(label->GetText(), "first message");
    EXPECT_EQ(completed, 1);
    Frames(20);  // the stopped reveal never completes a second time
    EXPECT_EQ(completed, 1);

    Tap();
    EXPECT_EQ(bubble->message, "second");
    EXPECT_FALSE(bubble->done);
    // Ten frames are more than the six letters need, so this reveal ends by itself and the next
    // tap moves on instead of completing it.
    Frames(10);
    EXPECT_EQ(label->GetText(), "second" + kHidden + "</color>");
    Tap();
    EXPECT_EQ(bubble->message, "third");
    Tap();  // completes "third"
    EXPECT_TRUE(bubble->showing);
    Tap();  // nothing queued: pops out, text kept
    EXPECT_FALSE(bubble->showing);
    EXPECT_FALSE(pop->shown);
    EXPECT_EQ(label->GetText(), "third");
}

TEST_F(SpeechBubbleTest, ForcedShowRestartsAtOnceAndDropsTheQueue) {
    Wake();
    bubble->Show("one two", false);
    bubble->Show("queued", false);
    Frames(2);
    bubble->Show("now", true);
    EXPECT_TRUE(bubble->queue.empty());
    // The first letter is already out before any frame has run.
    EXPECT_EQ(label->GetText(), "n" + kHidden + "ow</color>");
    Frames(10);
    // Ten frames would also have finished "one two", so a count of 1 shows that the replaced
    // reveal was stopped.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bubble->message, "now");
}

TEST_F(SpeechBubbleTest, VowelsAndSpacesAreCountedExactly) {
    Wake();
    RevealSteps("   ");
    // onWord is raised for each space, not for each word, so three spaces without any word count
    // as 3.
    EXPECT_EQ(words, 3);
    EXPECT_EQ(vowels, 0);

    words = 0;
    RevealSteps("AEIOUY ay");
    // The two are the lower-case a and y, so y counts as a vowel.
    EXPECT_EQ(vowels, 2);  // upper case does not count
    EXPECT_EQ(words, 1);
}

TEST_F(SpeechBubbleTest, NonAsciiLettersAreRevealedWhole) {
    Wake();
    const std::vector<std::string> steps = RevealSteps("\xC3\xA9t\xC3\xA9");  // "été"
    // The text is three letters in five bytes. Revealing by byte would take more steps and cut a
    // letter in half.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], "\xC3\xA9" + kHidden + "t\xC3\xA9</color>");
}

TEST_F(SpeechBubbleTest, SpeechOnEnableClearsTheLabelAndSpeaksAfterTheDelay) {
    bubble->isSpeechToEnable = true;
    bubble->delaySpeechToEnable = 0.3f;
    bubble->message = "hey";
    label->SetText("old");
    Wake();
    EXPECT_EQ(label->GetText(), "");
    // Two frames are 0.2 s, still short of the 0.3 s delay; two more make 0.4 s and are past it.
    Frames(2);
    EXPECT_FALSE(bubble->showing);
    Frames(2);
    EXPECT_TRUE(bubble->showing);
    Frames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(label->GetText(), "hey" + kHidden + "</color>");
}

}  // namespace
