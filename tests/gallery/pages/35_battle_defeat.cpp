// The defeat dialog with its buttons shown.

#include "battle/screens/defeat_pvp_dialog.h"
#include "battle_pages.h"
#include "framework/dialog/dialog_manager.h"

namespace {

void Build(gallery::PageContext& page) {
    headless_battle::Scene& scene = gallery::battle::MakeScene(page);
    scene.SetCounters(5, -4);  // a strong opponent
    scene.Fight(gallery::battle::Deck(scene, 0, 3));
    scene.PlayUntil([] { return gallery::battle::ResultShown<DefeatPVPDialog>(); }, 600);
}

}  // namespace

GALLERY_PAGE("35-battle-defeat", Build);
