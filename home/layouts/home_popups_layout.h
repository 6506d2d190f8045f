// Templates of the hub's small popups: settings, the rating popup, the no-internet block and the
// player-info popup. Each builds hidden under `parent` and returns its behaviour, wired.
#pragma once

#include "home/hub/info_user_dialog.h"
#include "home/connectivity/no_internet_dialog.h"
#include "home/settings/rating_popup.h"
#include "home/settings/setting_panel.h"
#include "platform/transform.h"

namespace HomeLayouts {

SettingPanel* BuildSettingPanel(platform::Transform* parent);
RatingPopup* BuildRatingPopup(platform::Transform* parent);
NoInternetDialog* BuildNoInternetDialog(platform::Transform* parent);
InfoUserDialog* BuildInfoUserDialog(platform::Transform* parent);

}  // namespace HomeLayouts
