// A Legendary card's premium reveal: the focus on the blur after its spin.
#include "card_scene_page.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery_cards::CardScene scene(page);
    scene.data->SetCountPlayMiniGame(3);
    CardPackSaved pack;
    for (int r : {0, 1, 4, 2}) pack.CardList.push_back(scene.OfRarity(r, 2));
    pack.RarityPack = ECardRarity::Legendary;
    scene.opening->SpawnPacksCard(std::vector<CardPackSaved>{pack}, {});
    scene.TearAndDeal();
    scene.Drag({270, 480}, {420, 480}, 6);  // the Common card at the front
    scene.Run(0.6);
    scene.Drag({270, 480}, {420, 480}, 6);  // the Unique card
    scene.Run(4.4);                          // the Legendary card spins and shows
}

}  // namespace

GALLERY_PAGE("22-premium-reveal", Build);
