// DailyLoginLayouts: the login calendar's template (the popup with its strip of day tiles, the
// countdown to the next day and the hidden claim-all button) and the hub's login badge.
//
//   templates.Register("Dialog/DailyLoginDialog", [table] {
//       return &DailyLoginLayouts::BuildDailyLoginDialog(nullptr, table)->gameObject(); });
//   DailyLoginLayouts::AddHubBadge(*hub, table);   // once, on the hub's template
#pragma once

#include <memory>

#include "home/daily_login/daily_login_dialog.h"
#include "home/daily_login/daily_login_notify.h"
#include "home/daily_login/so_daily_login.h"
#include "home/hub/home_ui.h"
#include "platform/transform.h"

namespace DailyLoginLayouts {

// Builds the popup hidden under `parent`, reading its days from `table`.
DailyLoginDialog* BuildDailyLoginDialog(platform::Transform* parent, std::shared_ptr<const SO_DailyLogin> table);

// Puts the login badge (a dot lit while a day can be claimed) on the hub's login button and
// lists it among the hub's badges. Nothing when the hub has no login button.
DailyLoginNotify* AddHubBadge(HomeUI& hub, std::shared_ptr<const SO_DailyLogin> table);

}  // namespace DailyLoginLayouts
