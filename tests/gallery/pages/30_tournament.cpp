// The tournament's screens around the battle: the deck builder (a player with a half-built deck
// and a card chosen for equipping), the card detail popup, the opponent search once the opponent
// is shown, the new tournament popup, the ranking panel scrolled to the player, and the PvP
// leaderboard with the score reward track.

#include <memory>

#include "battle/tournament/battle_rows_loader.h"
#include "battle/tournament/find_opponents_pvp_dialog.h"
#include "battle/board/game_battle_data.h"
#include "battle/board/game_battle_manager.h"
#include "battle/leaderboard/leader_board_pvp_dialog.h"
#include "battle/tournament/modify_card_dialog.h"
#include "battle/tournament/modify_info_card_dialog.h"
#include "battle/leaderboard/my_rank_data.h"
#include "battle/tournament/new_tournament_dialog.h"
#include "battle/leaderboard/rank_panel.h"
#include "battle/leaderboard/reward_point_saved_ids.h"
#include "battle/tournament/tournament_screen_templates.h"
#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/ui/ui_factory.h"
#include "framework/utils/utilities.h"
#include "gallery/gallery_page.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace {

// The stores with the shipped catalogue and battle rows, a collection of `owned` cards of mixed
// rarities, the score, a named player, the dialog manager over the page and the templates.
void Setup(gallery::PageContext& page, int score, size_t owned) {
    CardDataManager* cards = nullptr;
    DataManager* data = nullptr;
    {
        platform::Engine::ConstructionScope scope(page.engine);  // the stores wake up wired
        platform::GameObject* stores = platform::GameObject::Create("DataManager");
        cards = stores->AddComponent<CardDataManager>();
        auto* battle = stores->AddComponent<GameBattleData>();
        if (auto loaded = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards")); loaded) {
            cards->dataCardStatsSO = loaded->dataCardStatsSO;
            cards->rateUnlockCardSoExcel = loaded->rateUnlockCardSoExcel;
        }
        if (auto rows = BattleRowsLoader::Load(platform::AssetRoot::Resolve("data/battle")); rows)
            battle->configGameBattleSO = *rows;
        data = stores->AddComponent<DataManager>();
        data->cardData = cards;
        data->gameBattleData = battle;
    }
    data->SetScorePVP(score);
    data->SetShowTutModifyCard(1);
    const auto& catalogue = cards->dataCardStatsSO ? cards->dataCardStatsSO->DataStatsBase
                                                   : std::vector<std::shared_ptr<CardDataSO>>{};
    for (size_t i = 0; i < owned && i < catalogue.size(); ++i)
        cards->ListCardsUnlock.push_back(catalogue[(i * 13) % catalogue.size()]->Clone());
    MyRankData::SetPlayerName("Mira");
    MyRankData::SetAvrtar("7");
    MyRankData::SetCountryCode("fr");
    platform::Random random(page.seed);
    RankPanel::InitListTopRank(random);

    TournamentScreenTemplates::Register(page.engine.Templates());
    auto* manager = page.root->gameObject().AddComponent<Tolm::DialogManager>();
    manager->canvas = page.root;
    manager->parrentAllDialog = &page.root->transform();
    manager->parrentPromoPopup = &page.root->transform();
    GameBattleManager::Instance()->SeedRandom(page.seed);
}

GALLERY_PAGE("30-deck-builder", [](gallery::PageContext& page) {
    Setup(page, 140, 14);
    DataManager::Instance()->cardData->SaveListCardUseOnBattleMode(
        {DataManager::Instance()->cardData->ListCardsUnlock[0], DataManager::Instance()->cardData->ListCardsUnlock[1],
         DataManager::Instance()->cardData->ListCardsUnlock[2], DataManager::Instance()->cardData->ListCardsUnlock[3]});
    ModifyCardDialog* builder = Tolm::DialogManager::Show<ModifyCardDialog>(true);
    builder->OnInventorySlotClicked(Tolm::Utils::Utilities::ConvertID(builder->_listCardInventory[0]->ID));
}, 6);

GALLERY_PAGE("31-card-detail", [](gallery::PageContext& page) {
    Setup(page, 140, 10);
    Tolm::DialogManager::Show<ModifyCardDialog>(true);
    auto* builder = Tolm::DialogManager::Get<ModifyCardDialog>();
    auto* popup = Tolm::DialogManager::Show<ModifyInfoCardDialog>();
    popup->SetInfo(builder->_listCardInventory[0], true, false);
}, 6);

GALLERY_PAGE("32-opponent-search", [](gallery::PageContext& page) {
    Setup(page, 140, 6);
    Tolm::DialogManager::Show<FindOpponentsPVPDialog>(true);
    // Past the shuffle and the slide, before the automatic start.
    for (int i = 0; i < 130; ++i) page.engine.Step(1.0 / 60);
}, 2);

GALLERY_PAGE("33-new-tournament", [](gallery::PageContext& page) {
    Setup(page, 0, 0);
    Tolm::Ui::Background(page.root);
    Tolm::DialogManager::Show<NewTournamentDialog>();
});

GALLERY_PAGE("34-leaderboard", [](gallery::PageContext& page) {
    Setup(page, 260, 0);
    Tolm::DialogManager::Show<RankPanel>(true)->inputNameDialog->SetActive(false);
}, 6);

GALLERY_PAGE("35-pvp-leaderboard-track", [](gallery::PageContext& page) {
    Setup(page, 260, 0);
    RewardPointSavedIds::SaveIntArray({0, 1});
    Tolm::DialogManager::Show<LeaderBoardPVPDialog>(true);
}, 6);

}  // namespace
