#pragma once
// Toggle: an on/off control. A tap flips it (or, in a group that forbids none on, only turns it
// on); its check graphic shows while it is on; onValueChanged tells every change.
//
//     toggle->graphic = checkmark;
//     toggle->onValueChanged.AddListener([](bool on) { SetMusic(on); });
//     toggle->SetIsOn(true);             // tells the listeners
//     toggle->SetIsOnWithoutNotify(false);

#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    // Shown while on.
    Ref<Graphic> graphic;
    // The group it belongs to (set with SetGroup).
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// ToggleGroup: at most one of its toggles is on; with allowSwitchOff false a tap cannot turn the
// lit one off.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    // A clone starts without members: cloned toggles join it as their references are remapped.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

    // The toggle that is on, if any.
    Toggle* ActiveToggle() const;
    // Turns every toggle off (tells their listeners), allowed or not.
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform::ui
