// The recruit popup over the HUD counters: a fresh set behind opened doors (84), a recruit's
// result, a new Legendary card (85), and the milestones with the 10-recruit one taken and the
// 20-recruit one waiting (86).

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/tween/tweener.h"
#include "gallery/gallery_page.h"
#include "home/gacha/gacha_data.h"
#include "home/gacha/gacha_layout.h"
#include "home/gacha/gacha_milestones.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/layouts/hud_layouts.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/prefs.h"

namespace {

void Steps(gallery::PageContext& page, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) page.engine.Step(1.0 / 60);
}

// The stores over the shipped catalogue, the dialog manager on the page with the HUD counters.
CardDataManager* Scene(gallery::PageContext& page) {
    {
        platform::Engine::ConstructionScope scope(page.engine);
        platform::GameObject* stores = platform::GameObject::Create("GameData");
        auto* cards = stores->AddComponent<CardDataManager>();
        if (auto loaded = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards")); loaded) {
            cards->dataCardStatsSO = loaded->dataCardStatsSO;
            cards->rateUnlockCardSoExcel = loaded->rateUnlockCardSoExcel;
        }
        stores->AddComponent<DataManager>()->cardData = cards;
        platform::GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();  // the counters count with it
    }
    auto* dialogs = page.root->gameObject().AddComponent<Tolm::DialogManager>();
    dialogs->canvas = page.root;
    dialogs->parrentAllDialog = &page.root->transform();
    dialogs->parrentPromoPopup = &page.root->transform();
    platform::Templates& templates = page.engine.Templates();
    templates.Register("Dialog/GoldUI", [] { return HomeLayouts::BuildGoldUI(); });
    templates.Register("Dialog/GemUI", [] { return HomeLayouts::BuildGemUI(); });
    templates.Register("Dialog/TicketUI", [] { return HomeLayouts::BuildTicketUI(); });
    GachaLayouts::Register(templates);
    ResData::SetGem(135);
    ResData::SetTicket(2);
    Tolm::DialogManager::Show<GoldUI>();
    Tolm::DialogManager::Show<GemUI>();
    return DataManager::Instance()->cardData;
}

GachaDialog* Open(gallery::PageContext& page) {
    GachaDialog* gacha = Tolm::DialogManager::Show<GachaDialog>();
    Steps(page, 2.0);
    return gacha;
}

GALLERY_PAGE(
    "84-gacha",
    [](gallery::PageContext& page) {
        Scene(page);
        GachaData::SetRecruitCount(7);
        Open(page);
    },
    3);

GALLERY_PAGE(
    "85-gacha-result",
    [](gallery::PageContext& page) {
        CardDataManager* cards = Scene(page);
        // A set of two Rare cards and a Legendary whose case has only the Legendary left.
        int slot = 0;
        for (int rarity : {1, 4, 1}) {
            const auto& pool = cards->GetAllCardWithRarityCache(rarity);
            if (!pool.empty())
                GachaData::SetCardRecruit(slot, pool[static_cast<size_t>(slot) % pool.size()]->ID);
            ++slot;
        }
        platform::Prefs::SetString("GachaSave_Case_2", R"({"items":[{"rarity":4,"percentage":100}]})");
        GachaData::SetRecruitCount(3);
        GachaDialog* gacha = Open(page);
        gacha->ClickRecruit();
        Steps(page, 12.0);
    },
    3);

GALLERY_PAGE(
    "86-gacha-milestones",
    [](gallery::PageContext& page) {
        Scene(page);
        GachaData::SetRecruitCount(20);
        GachaMilestones::SetClaimed(0, true);
        GachaDialog* gacha = Open(page);
        gacha->ClickRecruit();
        Steps(page, 12.0);
        gacha->ClickClaimReward();
        Steps(page, 1.0);
    },
    3);

}  // namespace
