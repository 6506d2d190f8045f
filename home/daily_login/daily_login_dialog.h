// DailyLoginDialog: the login calendar popup: a strip of day tiles (one per table row), the
// reachable days claimable one at a time in any order, each paying its reward through the reward
// popup queue; card days unlock their cards at once. Opened from the hub's login button with
// DialogManager::Show<DailyLoginDialog>(); its template is DailyLoginLayouts::BuildDailyLoginDialog.
//
// Show: base show, the hub's showcase model hidden, the claim-all button hidden, InitData, stored
// "tut_daily_login" = 1 (the hub's tutorial then no longer points at the login button).
// InitData: tiles made from `_prefItemDay` on the first show and set up again on later ones, the
// strip scrolled to the current day, the popup's countdown to the next day started.
// A tap on a claimable tile claims it (GetReward: bundle queued, "ui_shop_claim" played, tile
// marked, dialog closed through OnClose) and logs "daily_login_claimed" with name "day_<index>";
// a tap on a claimed or later tile does nothing. OnClose refreshes the hub's badges, shows its
// showcase model again and hides the popup.
#pragma once

#include <memory>
#include <vector>

#include "framework/dialog/dialog.h"
#include "home/daily_login/item_day_login.h"
#include "home/daily_login/login_calendar.h"
#include "home/daily_login/so_daily_login.h"
#include "home/hud/time_notify.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/tween/ease.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

class DailyLoginDialog : public Tolm::Dialog {
public:
    static constexpr const char* kClaimEvent = "daily_login_claimed";
    static constexpr const char* kClaimSound = "ui_shop_claim";
    // Seconds the reward popup of a claim stays before it closes by itself.
    static constexpr float kPopupSeconds = 1.0f;

    // ---- scene data ----
    platform::Ref<platform::ui::Button> _buttonClose;
    platform::Ref<platform::ui::Button> _buttonCloseBg;
    platform::Ref<platform::ui::RectTransform> _listItemDayParent;  // the strip
    platform::Ref<ItemDayLogin> _prefItemDay;                        // tile template (inactive)
    platform::Ref<platform::ui::Button> _buttonClaimFinal;
    platform::Ref<TimeNotify> _timeNotify;
    std::shared_ptr<const SO_DailyLogin> SOData;
    platform::Ref<platform::ui::RectTransform> _promoParent;
    float timeMove = 0.65f;
    platform::Ease easeMove = platform::Ease::InOutBack;
    float targetY = 280;
    float originY = 1900;
    // The strip's geometry (tile width, spacing, padding, visible width) the scrolling uses.
    LoginCalendar::Strip strip;

    // ---- state ----
    std::vector<platform::Ref<ItemDayLogin>> _listItemDay;

    DailyLoginDialog() = default;
    DailyLoginDialog(const DailyLoginDialog& other);

    void Awake() override;
    void Show(Action onShow = {}) override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Builds or refreshes the tiles, scrolls to the current day, starts the countdown.
    virtual void InitData();
    // Scrolls the strip so that day `target` is in view.
    void MoveTo(int target);
    void OnClickDayLogin(ItemDayLogin* item);
    void GetReward(ItemDayLogin* item);
    // Claims every reachable unclaimed day at once, in one reward popup.
    void ClaimAll();
    void OnClose();
    // Slides `_promoParent` in from originY to targetY (unscaled time).
    void AnimShow();
    void InitFinalReward() {}

private:
    void SetupTile(ItemDayLogin& tile, int index, int currentDay, const std::vector<bool>& claimed);
    bool bound_ = false;
};
