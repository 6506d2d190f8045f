// The card games' gallery pages: a game loaded through the mini-game loader into a page, with the
// shipped catalogue and level tables, the in-game screen and win dialog on the page's canvas, and
// a main camera on a rig the game moves to its own pose. A page then plays a few moves (calling
// the game's components, as the tests' scripted players do through the pointer) and steps on.
#pragma once

#include <filesystem>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "gallery/gallery_page.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/game_collection_manager.h"
#include "minigames/i_mini_game_camera.h"
#include "minigames/mini_game_level_loader.h"
#include "minigames/mini_game_templates.h"
#include "platform/asset_root.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace gallery {

class CardGameCameraRig : public platform::Component, public IMiniGameCamera {
public:
    CardGameCameraRig() = default;
    CardGameCameraRig(const CardGameCameraRig&) = default;
    platform::Transform* MiniGameCameraNode() override { return &transform(); }
};

// Steps the page's engine for `seconds` of game time.
inline void Steps(PageContext& page, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) page.engine.Step(1.0 / 60);
}

// Loads `game` into the page and steps `seconds` of play.
template <class TGame>
TGame* LoadCardGame(PageContext& page, EMiniGame game, double seconds) {
    DataMiniGameManager* progress = nullptr;
    {
        platform::Engine::ConstructionScope scope(page.engine);  // the stores start with their links set
        platform::GameObject* stores = platform::GameObject::Create("DataManager");
        auto* cards = stores->AddComponent<CardDataManager>();
        if (auto loaded = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards")); loaded) {
            cards->dataCardStatsSO = loaded->dataCardStatsSO;
            cards->rateUnlockCardSoExcel = loaded->rateUnlockCardSoExcel;
        }
        auto* data = stores->AddComponent<DataManager>();
        data->cardData = cards;
        progress = platform::GameObject::Create("DataMiniGameManager")->AddComponent<DataMiniGameManager>();
    }
    DataManager::Instance()->SetCountPlayMiniGame(4);
    if (auto tables = MiniGameLevelLoader::Load(platform::AssetRoot::Resolve("data/minigames")); tables) {
        progress->LvData_MemCard = tables->memCard;
        progress->LvData_CombineCard = tables->combineCard;
        progress->LvData_SortCard = tables->sortCard;
    }
    auto* manager = page.root->gameObject().AddComponent<Tolm::DialogManager>();
    manager->canvas = page.root;
    manager->parrentAllDialog = &page.root->transform();
    manager->parrentPromoPopup = &page.root->transform();
    MiniGameTemplates::Register(page.engine.Templates());
    platform::GameObject* eye = platform::GameObject::Create("MainCamera");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>();
    eye->AddComponent<CardGameCameraRig>();
    GameCollectionManager* loader = GameCollectionManager::Instance();
    loader->LoadMiniGame(game);
    Steps(page, seconds);
    return dynamic_cast<TGame*>(loader->CurrentGame());
}

}  // namespace gallery
