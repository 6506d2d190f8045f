// The victory dialog with its buttons shown: the tier's gold and gems and the first battle's ticket.

#include "battle/screens/victory_pvp_dialog.h"
#include "battle_pages.h"
#include "framework/dialog/dialog_manager.h"

namespace {

void Build(gallery::PageContext& page) {
    headless_battle::Scene& scene = gallery::battle::MakeScene(page);
    scene.SetCounters(1, 3);  // a weak opponent
    scene.Fight(gallery::battle::Deck(scene, 3, 3));
    scene.PlayUntil([] { return gallery::battle::ResultShown<VictoryPVPDialog>(); }, 600);
}

}  // namespace

GALLERY_PAGE("34-battle-victory", Build);
