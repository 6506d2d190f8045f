#pragma once
// Dropdown: shows the chosen one of a list of options; a tap opens the list over the screen, a tap
// on an option chooses it (telling onValueChanged when it changed), a tap elsewhere closes it.
//
// The open list is built on the fly on the dropdown's root canvas (above everything on it): a
// full-screen blocker that closes the list, and a panel with one row per option under the
// dropdown (above it when there is no room below).

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UiEvent<int> onValueChanged;
    float itemHeight = 64;
    int itemFontSize = 30;

    int Value() const { return value_; }
    // Clamped to the options; tells the listeners when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(int value, bool notify);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace platform::ui
