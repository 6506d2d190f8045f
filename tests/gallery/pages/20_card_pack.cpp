// A Rare pack before the tear: the pack on the blur, the tear hint, the card box screen.
#include "card_scene_page.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery_cards::CardScene scene(page);
    scene.data->SetCountPlayMiniGame(3);
    scene.opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Rare}, {});
    scene.Run(1.0);
}

}  // namespace

GALLERY_PAGE("20-card-pack", Build);
