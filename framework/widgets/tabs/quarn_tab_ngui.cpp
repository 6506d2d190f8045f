/*
 * Connects a button's click to the parent group and shows the pressed state the group sends back.
 * A click does not press the tab itself: performClick calls changeTab, which then calls SetPressed
 * on the tabs. Without a parent group a click does nothing.
 */
#include "framework/widgets/tabs/quarn_tab_ngui.h"

#include "framework/widgets/tabs/quarn_group_tab_ngui.h"

QuarnTabNGUI::QuarnTabNGUI(const QuarnTabNGUI& other)
    : platform::Component(other),
      _button(other._button),
      _image(other._image),
      _pressed(other._pressed),
      colorActive(other.colorActive),
      colorNormal(other.colorNormal),
      colorPressed(other.colorPressed),
      normalSprite2D(other.normalSprite2D),
      pressedSprite2D(other.pressedSprite2D),
      parentTab(other.parentTab),
      _index(other._index) {}  // a clone listens to its own button when it wakes

void QuarnTabNGUI::SetPressed(bool pressed) {
    if (pressed == _pressed) return;
    // Stored before the events fire, so a listener that asks for Pressed() gets the new state.
    _pressed = pressed;
    platform::ui::Image* skin = ImageSkin();
    if (skin && colorActive) skin->SetColor(pressed ? colorPressed : colorNormal);
    if (skin && normalSprite2D && pressedSprite2D) skin->SetSprite(pressed ? pressedSprite2D : normalSprite2D);
    if (pressed)
        eventOnPressed.Invoke(_index);
    else
        eventOnUnPress.Invoke(_index);
    doSomeThingOnPressed();
}

platform::ui::Button* QuarnTabNGUI::ButtonTab() {
    if (!_button) _button = GetComponent<platform::ui::Button>();
    return _button.Get();
}

platform::ui::Image* QuarnTabNGUI::ImageSkin() {
    platform::ui::Button* button = ButtonTab();
    if (button)
        if (auto* image = dynamic_cast<platform::ui::Image*>(button->targetGraphic.Get())) return image;
    return GetComponent<platform::ui::Image>();
}

void QuarnTabNGUI::performClick() {
    if (parentTab) parentTab->changeTab(Index(), true);
}

void QuarnTabNGUI::RegisterClickTab() {
    platform::ui::Button* button = ButtonTab();
    if (!button || clickListener_ != 0) return;
    // The listener holds a reference and tests it on each click, so a click arriving after the tab
    // is destroyed is ignored.
    platform::Ref<QuarnTabNGUI> self = this;
    clickListener_ = button->onClick.AddListener([self] {
        if (self) self->performClick();
    });
}

void QuarnTabNGUI::UnregisterClick() {
    if (clickListener_ == 0) return;
    if (platform::ui::Button* button = ButtonTab()) button->onClick.RemoveListener(clickListener_);
    // Back to 0, which lets RegisterClickTab subscribe again.
    clickListener_ = 0;
}

void QuarnTabNGUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_button);
    map.Remap(_image);
    map.Remap(parentTab);
}
