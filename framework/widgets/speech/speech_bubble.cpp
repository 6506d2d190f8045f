/*
 * Drives a rich-text label from a coroutine that rewrites it with one more character each step.
 * Show either queues a text or hands it to ShowNext, which stops the running reveal, stores the
 * text in message and starts RevealText. Both RevealText and Skip end in RevealDone, whose done
 * flag decides whether the next tap finishes the text or moves on. Brackets stay in the text until
 * ApplyColors turns them into tags, just before the label is set.
 */
#include "framework/widgets/speech/speech_bubble.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/input/input.h"
#include "platform/math/color32.h"

namespace Tolm {

namespace {

// The message as UTF-8 characters, one string per code point, so a reveal never cuts a letter
// in half. A stray byte that starts no valid sequence stands as a character of its own.
std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xF0 && lead < 0xF8) length = 4;
        else if (lead >= 0xE0) length = lead < 0xF0 ? 3 : 1;
        else if (lead >= 0xC0) length = 2;
        // A sequence cut off by the end of the text counts as one byte, which also keeps text[i +
        // k] below in range.
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string ReplaceAll(const std::string& text, char from, const std::string& to) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == from) out += to;
        else out += c;
    }
    return out;
}

}  // namespace

void SpeechBubble::Awake() {
    queue.clear();
    const platform::Color32 c(highlightColor);
    // Six hex digits and the terminating zero; the default red gives "FF0000".
    char buffer[7];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    hex = buffer;
}

void SpeechBubble::OnEnable() {
    if (!isSpeechToEnable) return;
    SetLabel(std::string());
    StartRoutine(SpeakAfterDelay(delaySpeechToEnable));
}

platform::Routine SpeechBubble::SpeakAfterDelay(float seconds) {
    co_yield platform::WaitForSeconds{seconds};
    // message is read after the wait, so a text assigned during the delay is the one spoken.
    Show(message, true);
}

void SpeechBubble::Show(const std::string& text, bool force) {
    if (force) {
        queue.clear();
        ShowNext(text);
        return;
    }
    // A finished message that is still on screen does not block: with an empty queue the new text
    // replaces it without a tap.
    if ((!done && showing) || !queue.empty()) {
        queue.push_back(text);
        return;
    }
    ShowNext(text);
}

void SpeechBubble::ShowNext(const std::string& text) {
    done = false;
    CancelPrevious();
    message = text;
    // RevealText reads the message member, so the text must be stored before the routine starts.
    showHandle = StartRoutine(RevealText());
    if (!showing) {
        if (Appearer* pop = appearer.Get()) pop->Show();
        showing = true;
    }
}

platform::Routine SpeechBubble::RevealText() {
    const std::vector<std::string> characters = SplitCharacters(message);
    // p is the number of characters shown. "Hi" gives "H", then "Hi", and p = 3 ends the reveal,
    // so completion comes one delay after the last letter. Brackets are steps too and take a
    // letter delay.
    for (std::size_t p = 1;; ++p) {
        if (p > characters.size()) {
            RevealDone();
            co_return;
        }
        SetLabel(ApplyColors(GetMessagePart(message, p)));
        const std::string& c = characters[p - 1];
        CheckForVocal(c);
        CheckForWord(c);
        PlaySound();
        co_yield platform::WaitForSeconds{c == " " ? delayBetweenWords : delayBetweenLetters};
    }
}

std::string SpeechBubble::GetMessagePart(const std::string& text, std::size_t p) const {
    const std::vector<std::string> characters = SplitCharacters(text);
    p = std::min(p, characters.size());
    std::string head;
    for (std::size_t i = 0; i < p; ++i) head += characters[i];
    const auto opened = std::count(head.begin(), head.end(), '(');
    const auto closed = std::count(head.begin(), head.end(), ')');
    // Closes a highlight that the cut left open. "a(bc)d" with p = 3 has the head "a(b", which
    // becomes "a(b)"; with staticPlacing the transparent rest is then "cd".
    if (opened > closed) head += ')';
    if (!staticPlacing) return head;

    std::string rest;
    for (std::size_t i = p; i < characters.size(); ++i) {
        // Brackets are dropped here because ApplyColors would turn them into colour tags inside
        // the transparent part and make hidden letters visible.
        if (characters[i] != "(" && characters[i] != ")") rest += characters[i];
    }
    return head + "<color=#00000000>" + rest + "</color>";
}

std::string SpeechBubble::ApplyColors(const std::string& text) const {
    return ReplaceAll(ReplaceAll(text, '(', "<color=#" + hex + ">"), ')', "</color>");
}

void SpeechBubble::CheckForVocal(const std::string& character) {
    if (std::find(vocals.begin(), vocals.end(), character) != vocals.end()) onVocal.Invoke();
}

void SpeechBubble::CheckForWord(const std::string& character) {
    if (character == " ") onWord.Invoke();
}

void SpeechBubble::Update() {
    if (platform::Input::AnyKeyDown()) SkipOrHide();
}

void SpeechBubble::SkipOrHide() {
    if (done) HideOrShowNext();
    else Skip();
}

void SpeechBubble::Skip() {
    // The routine must stop first, or it would overwrite the full text with a partial one and
    // complete a second time. Letters skipped this way fire neither onVocal nor onWord.
    CancelPrevious();
    SetLabel(ApplyColors(message));
    RevealDone();
}

void SpeechBubble::HideOrShowNext() {
    if (!queue.empty()) {
        // Moved out before pop_front destroys the element, since ShowNext takes its text by
        // reference.
        std::string next = std::move(queue.front());
        queue.pop_front();
        ShowNext(next);
    } else {
        Hide();
    }
}

void SpeechBubble::Hide() {
    showing = false;
    if (Appearer* pop = appearer.Get()) pop->Hide();
}

void SpeechBubble::RevealDone() {
    // Set before the event, so a listener that calls Show while the queue is empty starts its
    // message instead of queueing it.
    done = true;
    onCompleted.Invoke();
}

void SpeechBubble::CancelPrevious() {
    if (showHandle.Valid()) StopRoutine(showHandle);
    showHandle = {};
}

void SpeechBubble::SetLabel(const std::string& text) {
    if (platform::ui::Text* label = textArea.Get()) label->SetText(text);
}

void SpeechBubble::RemapReferences(const platform::CloneMap& map) {
    map.Remap(textArea);
    map.Remap(appearer);
}

}  // namespace Tolm
