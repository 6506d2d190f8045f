#pragma once
// InputField: a line of text the player types into.
//
// A tap selects it; while selected it takes the typed text of each frame (Backspace removes the
// last character, Return ends the edit and lets go). The text is UTF-8; characterLimit counts
// characters, not bytes (0: no limit). Every change tells onValueChanged; the end of an edit
// (Return, or another object taking the selection) tells onEndEdit. The shown label is
// textComponent; the placeholder shows while the text is empty. Markup typed in is shown as typed.

#include <string>

#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class Text;

class InputField : public Selectable, public IUpdateSelectedHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    bool readOnly = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Sets the text (cut to the limit) and tells onValueChanged when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool IsFocused() const { return focused_; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnEnable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(const std::string& text, bool notify);
    void ShowText();
    void EndEdit();

    std::string text_;
    bool focused_ = false;
};

}  // namespace platform::ui
