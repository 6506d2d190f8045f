// The login calendar over the home screen: on the third counted day with nothing claimed yet,
// and on the fifth with the first days claimed.

#include "cards/progress/data_manager.h"
#include "gallery/gallery_page.h"
#include "gallery/player_stores.h"
#include "home/daily_login/daily_login_layout.h"
#include "home/layouts/home_ui_layout.h"
#include "platform/asset_root.h"
#include "platform/game_object.h"
#include "platform/prefs.h"

namespace {

void Calendar(gallery::PageContext& page, int currentDay, const char* claimed) {
    gallery::MakePlayerStores();
    platform::Prefs::SetInt("current_daily_day", currentDay);
    platform::Prefs::SetString("daily_login_claimed", claimed);
    HomeLayouts::BuildHomeUI(page.root)->gameObject().SetActive(true);
    auto table = SO_DailyLogin::Load(platform::AssetRoot::Resolve("data/home"));
    std::shared_ptr<const SO_DailyLogin> shared = table ? std::make_shared<const SO_DailyLogin>(*table) : nullptr;
    DailyLoginDialog* dialog = DailyLoginLayouts::BuildDailyLoginDialog(page.root, shared);
    dialog->Show();
}

GALLERY_PAGE("76-login-calendar", [](gallery::PageContext& page) { Calendar(page, 3, ""); }, 10);
GALLERY_PAGE("77-login-calendar-claimed", [](gallery::PageContext& page) { Calendar(page, 5, "0,1,3"); }, 10);

}  // namespace
