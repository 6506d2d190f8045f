// The reward popup with a login-calendar bundle of six rewards (both rows) over the home screen.

#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "home/layouts/reward_dialog_layout.h"
#include "home/layouts/home_ui_layout.h"

namespace {

void Build(gallery::PageContext& page) {
    HomeLayouts::BuildHomeUI(page.root)->gameObject().SetActive(true);
    RewardDialog* dialog = HomeLayouts::BuildRewardDialog(page.root);
    dialog->ShowData({{RewardType::Gold, 50},
                      {RewardType::Gem, 30},
                      {RewardType::PackRare, 2},
                      {RewardType::BoxEpic, 1},
                      {RewardType::SpinTicket, 3},
                      {RewardType::RemoveAd, 1}},
                     "Day 3 Reward");
}

}  // namespace

GALLERY_PAGE("11-reward-popup", Build);
