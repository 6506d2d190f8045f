/*
 * Keeps the lit tab and the album's scroll position in step, in both directions. A tap lights its
 * tab at once and then tweens the content to that section, while a scroll looks up the section in
 * view and lights its tab. Both paths meet in Light, which moves currId. checkOnChangeValue is off
 * while the tween runs, so the sections passed on the way do not light their tabs.
 */
#include "cards/album/tab_ctrl.h"

#include "cards/internal/card_screen_calls.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/tween/ui_tweens.h"

// The tween and bound_ are left out: a copy starts with no scroll of its own and still binds its
// listeners in Awake.
TabCtrl::TabCtrl(const TabCtrl& other)
    : platform::Component(other),
      posCheck(other.posCheck),
      posCollection_1(other.posCollection_1),
      posCollection_2(other.posCollection_2),
      content(other.content),
      buttonTabs(other.buttonTabs),
      currId(other.currId),
      checkOnChangeValue(other.checkOnChangeValue),
      _offSetY(other._offSetY) {}

void TabCtrl::Awake() {
    if (bound_) return;
    bound_ = true;
    const platform::Ref<TabCtrl> self(this);
    for (std::size_t i = 0; i < buttonTabs.size(); ++i) {
        if (!buttonTabs[i] || !buttonTabs[i]->button) continue;
        buttonTabs[i]->button->onClick.AddListener([self, i] {
            if (self) self->ClickTab(static_cast<int>(i));
        });
    }
}

void TabCtrl::Start() {
    for (std::size_t i = 0; i < buttonTabs.size(); ++i) {
        if (buttonTabs[i]) buttonTabs[i]->SetBtnState(i == 0);
    }
    checkOnChangeValue = true;
    // Half the screen's height, in the content's units (screen pixels over the canvas's scale).
    const platform::ui::Canvas* canvas = GetComponentInParent<platform::ui::Canvas>(true);
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // With a height of 1920 and a scale of 2 this gives 960 / 2 = 480.
    _offSetY = static_cast<int>(static_cast<float>(platform::Screen::Height() / 2) / scale);
}

void TabCtrl::Light(int id) {
    if (currId >= 0 && currId < static_cast<int>(buttonTabs.size()) && buttonTabs[static_cast<std::size_t>(currId)]) {
        buttonTabs[static_cast<std::size_t>(currId)]->SetBtnState(false);
    }
    currId = id;
    if (id >= 0 && id < static_cast<int>(buttonTabs.size()) && buttonTabs[static_cast<std::size_t>(id)]) {
        buttonTabs[static_cast<std::size_t>(id)]->SetBtnState(true);
    }
}

void TabCtrl::ClickTab(int id) {
    if (id == currId) return;
    cards_internal::LogEvent("collection_screen_click", {{"ui_name", "tab_" + std::to_string(id)}});
    Light(id);
    ScrollToRarity(id);
}

void TabCtrl::ScrollToRarity(int rarity) {
    tween.Kill(false);
    checkOnChangeValue = false;
    // The flag must go back on before this return, or scrolling would stop switching tabs.
    if (!content || rarity < 0 || rarity >= static_cast<int>(posCheck.size())) {
        checkOnChangeValue = true;
        return;
    }
    const platform::Ref<TabCtrl> self(this);
    tween = platform::Tweens::AnchorPosY(*content, static_cast<float>(posCheck[static_cast<std::size_t>(rarity)]),
                                         kScrollSeconds)
                .OnComplete([self] {
                    if (self) self->checkOnChangeValue = true;
                });
}

int TabCtrl::CheckCurrId() const {
    if (!content) return 0;
    const float y = content->AnchoredPosition().y;
    for (int k = 0; k < 5; ++k) {
        // The first match wins, so posCheck must ascend. If section 1 starts at 1000 and _offSetY
        // is 480, y = 519 gives 0 and y = 520 gives 1.
        if (y < static_cast<float>(posCheck[static_cast<std::size_t>(k + 1)] - _offSetY)) return k;
    }
    return 5;
}

void TabCtrl::OnChangeValue() {
    if (!checkOnChangeValue) return;
    const int id = CheckCurrId();
    if (id != currId) Light(id);
}

void TabCtrl::ChangeCollection(int collection) {
    // This is a copy: offsets measured later reach posCheck only through another call.
    posCheck = collection != 0 ? posCollection_2 : posCollection_1;
    Light(CheckCurrId());
}

void TabCtrl::RemapReferences(const platform::CloneMap& map) {
    map.Remap(content);
    for (auto& tab : buttonTabs) map.Remap(tab);
}
