// The four cards of an Epic pack just dealt, the front card's appear effect played.
#include "card_scene_page.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery_cards::CardScene scene(page);
    scene.data->SetCountPlayMiniGame(3);
    CardPackSaved pack;
    for (int r : {3, 1, 2, 0}) pack.CardList.push_back(scene.OfRarity(r, 1));
    pack.RarityPack = ECardRarity::Epic;
    scene.opening->SpawnPacksCard(std::vector<CardPackSaved>{pack}, {});
    scene.TearAndDeal();
}

}  // namespace

GALLERY_PAGE("21-cards-dealt", Build);
