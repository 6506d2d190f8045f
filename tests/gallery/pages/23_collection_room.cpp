// The collection room behind the shelf screen: owned cards on their shelves, two class models.
#include "card_scene_page.h"
#include "cards/room/shelfs_dialog.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery_cards::CardScene scene(page);
    scene.Own({6, 5, 4, 3, 2, 0});
    DataManager::SetShowModel(3, 1);
    DataManager::SetShowModel(8, 1);
    Tolm::DialogManager::Show<ShelfsDialog>(true);
    scene.Run(3.0);
}

}  // namespace

GALLERY_PAGE("23-collection-room", Build);
