/*
 * Keeps one chosen index and brings tabs and pages into line with it. Clicks, Start and OnEnable
 * all go through changeTab, which fires the choice event, slides the pages, stores the index,
 * shows the new page and finally sets the pressed state of each tab. Pages that are inactive are
 * brought up by a coroutine, so they can appear a little after the tab is pressed. Tabs need
 * reloadTabs before they can report clicks, because it gives them their index and parent.
 */
#include "framework/widgets/tabs/quarn_group_tab_ngui.h"

#include "framework/quarn_engine/ui/ui_element.h"
#include "platform/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;
using platform::ui::CanvasGroup;

// onChooseIndex and eventChooseTab are left out of the list, so a copy starts with fresh events
// and none of the original's listeners.
QuarnGroupTabNGUI::QuarnGroupTabNGUI(const QuarnGroupTabNGUI& other)
    : platform::Component(other),
      groupTab(other.groupTab),
      groupLayer(other.groupLayer),
      pageSwapTween(other.pageSwapTween),
      viewPort(other.viewPort),
      currentTab(other.currentTab),
      AtleastOneTabChoosed(other.AtleastOneTabChoosed),
      bringToFrontOnSelect(other.bringToFrontOnSelect),
      defaultTab(other.defaultTab),
      listSubObject(other.listSubObject),
      isLockOnEnable(other.isLockOnEnable),
      performOnEnable(other.performOnEnable),
      refreshPageOnEnable(other.refreshPageOnEnable),
      useCanvasGroupHide(other.useCanvasGroupHide),
      useCanvas(other.useCanvas),
      isFirst(other.isFirst),
      waitingLoadTab(other.waitingLoadTab) {}

void QuarnGroupTabNGUI::reloadTabs() {
    for (std::size_t i = 0; i < groupTab.size(); ++i) {
        // An empty slot is skipped but still counts: with the second of three slots empty, the
        // third tab gets index 2 and stays matched to page 2.
        if (!groupTab[i]) continue;
        groupTab[i]->SetIndex(static_cast<std::int32_t>(i));
        groupTab[i]->SetParentTab(this);
    }
}

Transform* QuarnGroupTabNGUI::Page(std::int32_t index) const {
    // A null result covers a negative index, one past the end and an empty slot; callers take it
    // as "no page".
    if (index < 0 || static_cast<std::size_t>(index) >= groupLayer.size()) return nullptr;
    return groupLayer[static_cast<std::size_t>(index)].Get();
}

void QuarnGroupTabNGUI::Slide(std::int32_t index) {
    if (!viewPort) {
        platform::Log::Error("QuarnGroupTabNGUI '" + Name() + "': pages slide across a viewport, and none is set");
        return;
    }
    const auto corners = viewPort->GetWorldCorners();
    const float width = (corners[3] - corners[0]).magnitude();
    // d is the direction in which both pages travel. Going from tab 0 to 2 with a width of 800
    // gives d = -1: the new page starts 800 to the right of the centre and the old one leaves to
    // 800 on the left.
    const float d = currentTab > index ? 1.0f : -1.0f;
    const Vector3 centre = viewPort->Position();
    if (Transform* page = Page(index)) {
        page->SetPosition(centre + Vector3(-d * width, 0, 0));
        platform::Tweens::Move(*page, centre, kSlideSeconds).SetEase(platform::Ease::OutExpo);
    }
    if (Transform* old = Page(currentTab)) {
        platform::Tweens::Move(*old, centre + Vector3(d * width, 0, 0), kSlideSeconds)
            .SetEase(platform::Ease::OutExpo);
        // The old page stays active, so its canvas group is what makes it invisible and stops it
        // from taking input, from the start of the slide.
        if (auto* group = old->GetComponent<CanvasGroup>()) {
            group->alpha = 0.0f;
            group->interactable = false;
            group->blocksRaycasts = false;
        }
        if (currentTab == 1) SwitchSubObject(false);
    }
}

void QuarnGroupTabNGUI::ShowGroup(GameObject& page) {
    if (auto* group = page.GetComponent<CanvasGroup>()) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void QuarnGroupTabNGUI::changeTab(std::int32_t index, bool performAction) {
    // Listeners run before currentTab changes and still read the previous tab from CurrentTab().
    if (performAction) onChooseIndex.Invoke(index);
    // Slide finds the old page through currentTab, so it has to run before the assignment below.
    // Choosing the current tab again skips the slide but still shows the page and presses the tab.
    if (pageSwapTween && index != currentTab) Slide(index);
    currentTab = index;

    if (Transform* page = Page(index)) {
        GameObject& object = page->gameObject();
        // A page without a CanvasGroup falls through to the useCanvas case even when
        // useCanvasGroupHide is set.
        if (useCanvasGroupHide && object.GetComponent<CanvasGroup>()) {
            StartRoutine(IE_WaitingLoadTab(&object));
            ShowGroup(object);
            if (index == 1) SwitchSubObject(true);
        } else if (useCanvas) {
            if (auto* canvas = object.GetComponent<platform::ui::Canvas>()) canvas->SetEnabled(true);
        }
        // Checked apart from the branches above, so a UIElement page is shown whatever the two
        // hide flags say.
        if (auto* element = object.GetComponent<QuarnEngine::UI::UIElement>()) {
            StartRoutine(IE_WaitingLoadTab(&object));
            element->show();
            ShowGroup(object);
        }
    }

    // SetPressed ignores an unchanged state, so only tabs that really change fire events. An index
    // that matches no tab releases them all.
    for (std::size_t i = 0; i < groupTab.size(); ++i) {
        QuarnTabNGUI* tab = groupTab[i].Get();
        if (!tab) continue;
        if (static_cast<std::int32_t>(i) == index) {
            tab->SetPressed(true);
            if (bringToFrontOnSelect) tab->transform().SetAsLastSibling();
        } else {
            tab->SetPressed(false);
        }
    }
}

void QuarnGroupTabNGUI::SwitchSubObject(bool isTurnOn) {
    const Vector3 scale = isTurnOn ? Vector3(1, 1, 1) : Vector3(0, 0, 0);
    for (const auto& object : listSubObject)
        if (object) object->SetLocalScale(scale);
}

platform::Routine QuarnGroupTabNGUI::IE_WaitingLoadTab(Ref<GameObject> objCheck) {
    if (!objCheck || objCheck->ActiveSelf()) co_return;
    // A local reference, so the indicator switched on here is the one switched off at the end even
    // if waitingLoadTab is reassigned meanwhile. Both objects are tested again after the waits
    // because they may be destroyed in between.
    Ref<GameObject> indicator = waitingLoadTab;
    if (!indicator) {
        objCheck->SetActive(true);
        co_return;
    }
    indicator->SetActive(true);
    co_yield platform::WaitForSeconds{0.2f};
    if (objCheck) objCheck->SetActive(true);
    co_yield platform::WaitForSeconds{0.8f};
    if (indicator) indicator->SetActive(false);
}

void QuarnGroupTabNGUI::OnEnable() {
    reloadTabs();
    if (AtleastOneTabChoosed) {
        // On the first enable isFirst is still true and the choice is left to Start. Later, a
        // group on tab 3 keeps it unless refreshPageOnEnable is set.
        if (!isFirst && !isLockOnEnable && (currentTab == 0 || refreshPageOnEnable)) changeTab(0, performOnEnable);
    } else if (refreshPageOnEnable) {
        for (const auto& tab : groupTab)
            if (tab) tab->SetPressed(false);
    }
}

void QuarnGroupTabNGUI::Start() {
    isFirst = false;
    reloadTabs();
    // A non-zero tab set before the start is kept; only the initial 0 gives way to defaultTab.
    if (currentTab == 0 && AtleastOneTabChoosed) changeTab(defaultTab, performOnEnable);
}

void QuarnGroupTabNGUI::RemapReferences(const platform::CloneMap& map) {
    for (auto& tab : groupTab) map.Remap(tab);
    for (auto& page : groupLayer) map.Remap(page);
    for (auto& object : listSubObject) map.Remap(object);
    map.Remap(viewPort);
    map.Remap(waitingLoadTab);
}
