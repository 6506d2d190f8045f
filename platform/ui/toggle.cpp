/*
 * Keeps a toggle's state, its check graphic and its group in step. State changes pass through Set,
 * which updates the graphic, lets the group turn the other members off, and only then calls the
 * toggle's own listeners. The others therefore report "off" before the new one reports "on".
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/ui/pointer_event_data.h"

namespace platform::ui {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->Register(*this);
        // Joining while on counts as being turned on, so the newcomer wins over a member already
        // lit.
        if (isOn_) group->TurnedOn(*this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // In a group that keeps one on, the lit toggle cannot be turned off by itself.
    if (!on && group_ && !group_->allowSwitchOff && group_->ActiveToggle() == this) return;
    isOn_ = on;
    ShowState();
    if (on && group_) group_->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(graphic);
    // The clone joins the (remapped) group itself when wired; it is not a member yet.
    ToggleGroup* g = group_.Unchecked();
    map.Remap(g);
    // Cleared first so that SetGroup finds no old group to leave and only joins the remapped one.
    group_ = Ref<ToggleGroup>();
    if (g) SetGroup(g);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->IsOn()) return t.Get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    // Walks a copy, because listeners called by SetIsOn may add or remove members.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_))
        if (t) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Leaving first prevents a double entry when a toggle joins the same group again.
    Unregister(toggle);
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
        if (!t || t.Get() == &toggle || !t->IsOn()) continue;
        bool allowed = allowSwitchOff;
        // Two toggles are on at this moment, and ActiveToggle may return the older one, whose Set
        // would then refuse to turn off. Lifting the rule lets it go out.
        allowSwitchOff = true;
        t->SetIsOn(false);
        allowSwitchOff = allowed;
    }
}

}  // namespace platform::ui
