// The splash screen part-way through start-up: the title, the bar at its main-scene share and the
// "Loading" label.

#include "gallery/gallery_page.h"
#include "home/layouts/splash_layout.h"

namespace {

void Build(gallery::PageContext&) {
    _Game::Scripts::Manager::SplashManager* splash = HomeLayouts::BuildSplash();
    splash->SetEnabled(false);  // a still picture: the sequence does not run
    splash->UpdateLoading(0.62f);
    splash->txtLoading->SetText("Loading..");
}

}  // namespace

GALLERY_PAGE("10-splash", Build);
