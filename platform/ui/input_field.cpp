/*
 * Turns key and text input into edits of one UTF-8 string and keeps the label in step with it.
 * Selecting the field starts the focus, OnUpdateSelected applies each frame's input while it
 * lasts, and EndEdit closes it. Edits and SetText calls go through Set, which cuts, stores, shows
 * and then notifies. Cutting and deleting work on decoded characters, so a multi-byte one goes as
 * a whole.
 */
#include "platform/ui/input_field.h"

#include <utf8.h>

#include <iterator>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"

namespace platform::ui {
namespace {

// The first `limit` characters of valid UTF-8 text (all of it for a limit of 0).
std::string Limit(const std::string& text, int limit) {
    std::u32string cps = DecodeUtf8(text);
    if (limit > 0 && cps.size() > static_cast<std::size_t>(limit))
        cps.resize(static_cast<std::size_t>(limit));
    std::string out;
    utf8::utf32to8(cps.begin(), cps.end(), std::back_inserter(out));
    return out;
}

// Control characters other than line breaks do not belong in a line of text.
std::string Printable(const std::string& typed) {
    std::u32string cps = DecodeUtf8(typed), kept;
    // Everything below 0x20 is dropped, line feeds and tabs included; Return is read as a key
    // instead.
    for (char32_t c : cps)
        if (c >= 0x20 && c != 0x7F) kept.push_back(c);
    std::string out;
    utf8::utf32to8(kept.begin(), kept.end(), std::back_inserter(out));
    return out;
}

}  // namespace

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

void InputField::Set(const std::string& text, bool notify) {
    std::string limited = Limit(text, characterLimit);
    // Typing "d" after "abc" with a limit of 3 ends here: the label is refreshed but no listener
    // is told.
    if (limited == text_) {
        ShowText();
        return;
    }
    text_ = std::move(limited);
    ShowText();
    // Listeners run last, so GetText already returns the new value to them.
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
    if (Text* label = textComponent.Get()) {
        label->supportRichText = false;
        // The caret exists only in the label; text_ never contains it.
        label->SetText(focused_ ? text_ + "|" : text_);
    }
    // Focus hides the placeholder even while the text is empty.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    // A read-only field can be selected but gains no focus, so it takes no input and sends no
    // onEndEdit.
    if (!IsInteractable() || readOnly) return;
    focused_ = true;
    ShowText();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // Return clears the focus before it drops the selection, so this check keeps onEndEdit from
    // firing twice.
    if (focused_) EndEdit();
}

void InputField::EndEdit() {
    focused_ = false;
    ShowText();
    onEndEdit.Invoke(text_);
}

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    const InputState& input = Input::State();
    // Backspace comes before typed text: with both in one frame, the old last character goes and
    // the new text is appended.
    if (input.GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        std::u32string cps = DecodeUtf8(text_);
        cps.pop_back();
        std::string shorter;
        utf8::utf32to8(cps.begin(), cps.end(), std::back_inserter(shorter));
        Set(shorter, true);
    }
    if (std::string typed = Printable(input.TypedText()); !typed.empty()) Set(text_ + typed, true);
    if (input.GetKeyDown(KeyCode::Return)) {
        EndEdit();
        // An onEndEdit listener may have selected something else, and that selection must survive.
        if (EventSystem::Current().CurrentSelectedGameObject() == &gameObject())
            EventSystem::Current().SetSelectedGameObject(nullptr);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(textComponent);
    map.Remap(placeholder);
}

}  // namespace platform::ui
