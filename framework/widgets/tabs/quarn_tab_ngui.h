// QuarnTabNGUI: one tab button of a QuarnGroupTabNGUI. A click asks the group to choose this tab;
// the group presses it and releases the others. Pressing tints and reskins the button's image and
// fires eventOnPressed / eventOnUnPress with the tab's index.
//
//     tab->normalSprite2D = off; tab->pressedSprite2D = on;   // both set: the skin swaps
//     tab->eventOnPressed.AddListener([](int index) { ... });
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/widgets/tabs/event_with_int.h"
#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class QuarnGroupTabNGUI;

class QuarnTabNGUI : public platform::Component {
public:
    QuarnTabNGUI() = default;
    QuarnTabNGUI(const QuarnTabNGUI& other);

    platform::Ref<platform::ui::Button> _button;
    // Not used: the skin is the button's own image.
    platform::Ref<platform::ui::Image> _image;
    bool _pressed = false;
    // Tint the skin by state.
    bool colorActive = true;
    platform::Color colorNormal{1, 1, 1, 1};
    platform::Color colorPressed{1, 1, 1, 1};
    std::shared_ptr<const platform::ui::Sprite> normalSprite2D;
    std::shared_ptr<const platform::ui::Sprite> pressedSprite2D;
    EventWithInt eventOnPressed;
    EventWithInt eventOnUnPress;
    // Set by the group.
    platform::Ref<QuarnGroupTabNGUI> parentTab;
    std::int32_t _index = 0;

    bool Pressed() const { return _pressed; }
    // A change of state reskins the tab, fires its event and runs doSomeThingOnPressed; setting
    // the current state does nothing.
    void SetPressed(bool pressed);
    std::int32_t Index() const { return _index; }
    void SetIndex(std::int32_t index) { _index = index; }
    QuarnGroupTabNGUI* ParentTab() const { return parentTab.Get(); }
    void SetParentTab(QuarnGroupTabNGUI* group) { parentTab = group; }
    // The button on this object (found and kept on first use; null without one).
    platform::ui::Button* ButtonTab();
    // The button's image (its target graphic, else the image on this object).
    platform::ui::Image* ImageSkin();

    // Asks the group to choose this tab (firing its choice event).
    void performClick();
    // Listens to the button's click (once); the tab does so when it wakes.
    void RegisterClickTab();
    void UnregisterClick();
    virtual void PressAnimation(std::string_view animationName) { (void)animationName; }
    virtual void UnPressAnimation(std::string_view animationName) { (void)animationName; }
    // Runs after every change of the pressed state. Empty here.
    virtual void doSomeThingOnPressed() {}

    void Awake() override { RegisterClickTab(); }
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::ui::ListenerId clickListener_ = 0;  // 0: not listening
};
