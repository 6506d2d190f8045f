// The services kit's no-internet popup, as the internet checker shows it over the game.

#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "services/network/internet_checker_object.h"

namespace {

void Build(gallery::PageContext& page) {
    Tolm::Ui::Background(page.root);
    BuildInternetCheckerPopup();
}

GALLERY_PAGE("64-kit-no-internet", Build);

}  // namespace
