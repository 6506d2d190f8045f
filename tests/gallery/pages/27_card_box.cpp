// The card box after a pack: the four cards fanned out over the room, the fill-all button; and
// the same for a new player, whose only way on is the BATTLE button.
#include "card_scene_page.h"

namespace {

void Fan(gallery::PageContext& page, int plays) {
    gallery_cards::CardScene scene(page);
    scene.Own({4, 3, 2, 1, 0, 0});
    scene.data->SetCountPlayMiniGame(plays);
    CardPackSaved pack;
    for (int r : {2, 0, 1, 3}) pack.CardList.push_back(scene.OfRarity(r, 5));
    pack.RarityPack = ECardRarity::Unique;
    scene.opening->SpawnPacksCard(std::vector<CardPackSaved>{pack}, {});
    scene.TearAndDeal();
    for (int i = 0; i < 4; ++i) {
        scene.Drag({270, 480}, {430, 480}, 6);
        scene.Run(0.8);
    }
}

}  // namespace

GALLERY_PAGE("27-card-box", [](gallery::PageContext& page) { Fan(page, 3); });
// A new player's first pack: the one big BATTLE button under the fan.
GALLERY_PAGE("27-card-box-first", [](gallery::PageContext& page) { Fan(page, 0); });
