// The hub's small popups over the hub: settings, the rating popup with four stars chosen, the
// no-internet block and the player-info popup.

#include <functional>

#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "home/layouts/home_popups_layout.h"
#include "platform/game_object.h"

namespace {

// Lays the background first, lets the callback build its popup under the page root, and activates
// the result last. The callback returns a Tolm::Dialog pointer, so popups of different types can
// share this path, and a page that needs more than activation does it inside its callback.
void Over(gallery::PageContext& page, const std::function<Tolm::Dialog*(platform::Transform*)>& build) {
    Tolm::Ui::Background(page.root);
    Tolm::Dialog* dialog = build(page.root);
    dialog->gameObject().SetActive(true);
}

GALLERY_PAGE("14-settings", [](gallery::PageContext& page) {
    Over(page, [](platform::Transform* parent) {
        SettingPanel* panel = HomeLayouts::BuildSettingPanel(parent);
        // Activated here because Show runs before Over reaches its own SetActive call.
        panel->gameObject().SetActive(true);
        panel->Show();
        return panel;
    });
}, 40);

GALLERY_PAGE("15-rating-popup", [](gallery::PageContext& page) {
    Over(page, [](platform::Transform* parent) {
        RatingPopup* popup = HomeLayouts::BuildRatingPopup(parent);
        popup->gameObject().SetActive(true);
        // The index counts from zero, so 3 is the fourth star.
        popup->OnStarButtonClicked(3);
        return popup;
    });
});

GALLERY_PAGE("16-no-internet", [](gallery::PageContext& page) {
    Over(page, [](platform::Transform* parent) { return HomeLayouts::BuildNoInternetDialog(parent); });
});

GALLERY_PAGE("17-player-info", [](gallery::PageContext& page) {
    Over(page, [](platform::Transform* parent) { return HomeLayouts::BuildInfoUserDialog(parent); });
});

}  // namespace
