// Tolm::SpeechBubble: writes a message into a label letter by letter, highlights the parts of it
// marked with round brackets, queues further messages, and lets any tap (key, button or touch
// going down) complete the reveal or move on to the next message or pop the bubble out.
//
// Markup: "(" opens and ")" closes a highlighted part, drawn in highlightColor; the brackets are
// never shown. With staticPlacing the not yet revealed rest stands in the label fully transparent,
// so revealed letters keep their places.
//
//     bubble->Show("Tap the (gold) chest!", /*force*/ false);   // queued while another speaks
//     bubble->onCompleted.AddListener([&] { arrow->SetActive(true); });
//
// States: idle (done, not showing) -> revealing (not done, showing) -> complete (done, showing)
// -> the next queued message, or popped out (idle). A forced Show restarts at once and drops the
// queue. The reveal waits in game time: delayBetweenWords after a space, delayBetweenLetters after
// anything else. highlightColor is read into hex when the component wakes.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "framework/widgets/text_effects/appearer.h"
#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace Tolm {

class SpeechBubble : public platform::Component {
public:
    // Fired when the whole message stands in the label (reveal finished or skipped).
    platform::ui::UiEvent<> onCompleted;
    // Fired when a vowel has been revealed.
    platform::ui::UiEvent<> onVocal;
    // Fired when a space has been revealed.
    platform::ui::UiEvent<> onWord;
    // Where the message is written (rich text on).
    platform::Ref<platform::ui::Text> textArea;
    // Colour of highlighted parts (alpha ignored).
    platform::Color highlightColor{1, 0, 0, 1};
    // Seconds after a revealed character other than a space.
    float delayBetweenLetters = 0.02f;
    // Seconds after a revealed space.
    float delayBetweenWords = 0.05f;
    // Lay out the hidden rest invisibly so revealed letters do not move.
    bool staticPlacing = true;
    // Pops the bubble in and out (optional).
    platform::Ref<Appearer> appearer;
    // Speak `message` each time the bubble is enabled, after delaySpeechToEnable seconds.
    bool isSpeechToEnable = false;
    float delaySpeechToEnable = 0.0f;
    // The message being shown.
    std::string message;
    // highlightColor as RRGGBB, upper case.
    std::string hex;
    platform::RoutineHandle showHandle;
    // One-character texts counted as vowels, compared exactly (case matters).
    std::vector<std::string> vocals{"a", "e", "i", "o", "u", "y"};
    // The current message stands complete in the label.
    bool done = true;
    // The bubble is popped in.
    bool showing = false;
    // Messages waiting their turn.
    std::deque<std::string> queue;

    // With force: drops the queue and shows `text` now. Without: queues it while a message is
    // being revealed or others wait, else shows it now.
    void Show(const std::string& text, bool force);
    // Pops the bubble out; the text stays in the label.
    void Hide();

    void Awake() override;
    void OnEnable() override;
    // A tap this frame completes the reveal, or shows the next message, or hides the bubble.
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void ShowNext(const std::string& text);
    void SkipOrHide();
    void Skip();
    void HideOrShowNext();
    platform::Routine RevealText();
    platform::Routine SpeakAfterDelay(float seconds);
    // The first p characters (an open highlight closed for now), then with staticPlacing the rest
    // without brackets in a transparent colour.
    std::string GetMessagePart(const std::string& text, std::size_t p) const;
    // Brackets into colour tags of hex.
    std::string ApplyColors(const std::string& text) const;
    void CheckForVocal(const std::string& character);
    void CheckForWord(const std::string& character);
    void RevealDone();
    void CancelPrevious();
    // Per-letter sound hook; silent.
    void PlaySound() {}
    void SetLabel(const std::string& text);
};

}  // namespace Tolm
