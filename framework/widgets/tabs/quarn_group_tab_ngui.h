// QuarnGroupTabNGUI: a row of tabs (QuarnTabNGUI) with one page per tab (page i belongs to tab i).
// Choosing a tab presses it, releases the others and shows its page through the page's canvas
// group, its canvas or its QuarnEngine::UI::UIElement; with `pageSwapTween` the new page slides in
// across `viewPort` (from the left when the index goes down, from the right when it goes up) and
// the old one slides out, over 0.4 s. `waitingLoadTab`, when set, shows while a hidden page comes
// up (1 s in all; the page appears after 0.2 s).
//
// Life cycle: the default tab is chosen once, when the group starts (with AtleastOneTabChoosed);
// an enable later in life re-chooses tab 0, not the default tab (see OnEnable).
//
// Without `pageSwapTween` the group hides no old page itself. An index without a page changes the
// chosen tab but shows nothing, and a later slide has no old page to move.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/widgets/tabs/event_with_int.h"
#include "framework/widgets/tabs/quarn_tab_ngui.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event.h"

class QuarnGroupTabNGUI : public platform::Component {
public:
    // Seconds a page slides.
    static constexpr float kSlideSeconds = 0.4f;

    QuarnGroupTabNGUI() = default;
    QuarnGroupTabNGUI(const QuarnGroupTabNGUI& other);

    std::vector<platform::Ref<QuarnTabNGUI>> groupTab;
    std::vector<platform::Ref<platform::Transform>> groupLayer;
    bool pageSwapTween = false;
    platform::Ref<platform::ui::RectTransform> viewPort;
    // Fired with the chosen index when a change asks for it.
    EventWithInt onChooseIndex;
    // Kept with the settings; never fired.
    platform::ui::UiEvent<> eventChooseTab;
    std::int32_t currentTab = 0;
    // The group chooses a tab itself when it starts and when it is enabled again.
    bool AtleastOneTabChoosed = false;
    // Draw the chosen tab above its siblings.
    bool bringToFrontOnSelect = false;
    std::int32_t defaultTab = 0;
    // Shown (scale 1) while tab 1 is chosen, hidden (scale 0) when it is left; canvas-group pages.
    std::vector<platform::Ref<platform::Transform>> listSubObject;
    // No automatic choice when enabled again.
    bool isLockOnEnable = false;
    // The automatic choices fire onChooseIndex.
    bool performOnEnable = true;
    // Re-choose tab 0 on every enable; without AtleastOneTabChoosed, release every tab instead.
    bool refreshPageOnEnable = false;
    bool useCanvasGroupHide = false;
    bool useCanvas = false;
    // Cleared when the group starts.
    bool isFirst = true;
    platform::Ref<platform::GameObject> waitingLoadTab;

    std::int32_t CurrentTab() const { return currentTab; }
    // Stores only (no tab is pressed, no page shown).
    void SetCurrentTab(std::int32_t index) { currentTab = index; }
    const std::vector<platform::Ref<platform::Transform>>& GroupLayer() const { return groupLayer; }
    std::vector<platform::Ref<QuarnTabNGUI>>& GroupTab() { return groupTab; }

    // Gives tab i the index i and this group as its parent.
    void reloadTabs();
    // Chooses tab `index` (from 0); `performAction` fires onChooseIndex first.
    void changeTab(std::int32_t index, bool performAction);
    // Scales every transform of listSubObject to 1 (on) or 0 (off).
    void SwitchSubObject(bool isTurnOn);
    // Brings `objCheck` up (see the header block); nothing when it is already active.
    platform::Routine IE_WaitingLoadTab(platform::Ref<platform::GameObject> objCheck);

    void OnEnable() override;
    // Runs once, when the group first starts: clears isFirst and makes the first choice.
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Transform* Page(std::int32_t index) const;
    void Slide(std::int32_t index);
    static void ShowGroup(platform::GameObject& page);
};
