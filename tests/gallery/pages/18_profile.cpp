// The player profile of a player at level 3 with a few cards, avatar 2 in use.

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "gallery/player_stores.h"
#include "home/layouts/player_infor_layout.h"
#include "home/profile/player_profile_system.h"
#include "platform/game_object.h"
#include "platform/prefs.h"

namespace {

// Fills the stores, the name and the profile before building the dialog, so the data is in place
// when the dialog becomes active. The profile is held by reference, so the experience and the
// avatar change the object that PlayerProfileSystem hands out, not a local copy.
GALLERY_PAGE("18-profile", [](gallery::PageContext& page) {
    DataManager* data = gallery::MakePlayerStores();
    data->SetScorePVP(140);
    platform::Prefs::SetString("player_name", "Mira");
    PlayerProfileData& profile = PlayerProfileSystem::Instance()->GetPlayerProfileData();
    profile.AddExp(100);
    profile.ChangeAvatar(2);
    Tolm::Ui::Background(page.root);
    PlayerInforDialog* dialog = HomeLayouts::BuildPlayerInforDialog(page.root);
    dialog->gameObject().SetActive(true);
}, 60);

}  // namespace
