// The card store of a player who has bought four Common packs and has a little gold.
#include "card_scene_page.h"
#include "cards/store/card_store_dialog.h"
#include "cards/progress/res_data.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery_cards::CardScene scene(page);
    for (int i = 1; i <= 4; ++i) {
        ItemPackShopData item;
        item.SetData(false, i, ECardRarity::Common, 1, 0);
        scene.cards->AddCardBoughtItemShop(item);
    }
    scene.data->SetCountCardBought(4);
    scene.data->SetCountPlayMiniGame(3);
    ResData::SetGold(35);
    Tolm::DialogManager::Show<CardStoreDialog>(true);
    scene.Run(2.0);
}

}  // namespace

GALLERY_PAGE("24-card-store", Build);
