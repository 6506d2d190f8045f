// The quest boards over the hub, from the shipped quest tables: the daily board of a player half
// way through the day's quests (78), the seasonal board early in the event (79), and the daily
// board with every quest claimed and its bonus ready (80).

#include <memory>

#include "gallery/hub_dialogs.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "gallery/gallery_page.h"
#include "gallery/player_stores.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "home/layouts/home_ui_layout.h"
#include "home/quests/quest_layouts.h"
#include "home/quests/quest_table_loader.h"
#include "home/hud/ticket_ui.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui/rect_transform.h"

namespace {

// The hub with the quest tables; the counters are set by the page.
DataManager* HubWithQuests(gallery::PageContext& page) {
    DataManager* data = gallery::MakePlayerStores();
    static std::shared_ptr<SO_DailyQuest> daily, noel;
    const auto folder = platform::AssetRoot::Resolve("data/home");
    if (auto loaded = QuestTableLoader::Load(folder, QuestTableLoader::kDailyFile)) daily = std::make_shared<SO_DailyQuest>(*loaded);
    if (auto loaded = QuestTableLoader::Load(folder, QuestTableLoader::kNoelFile)) noel = std::make_shared<SO_DailyQuest>(*loaded);
    data->soDailyQuest = daily.get();
    data->soNoelQuest = noel.get();
    data->SetCountPlayMiniGame(3);
    ResData::SetGold(10);
    HomeUI::SetOnShowBottom(1);
    platform::Prefs::SetString("player_name", "Mira");
    QuestLayouts::Register(page.engine.Templates());
    gallery::HubDialogs(page);
    Tolm::DialogManager::Show<HomeUI>();
    return data;
}

void Counter(const char* event, const char* task, int value) {
    platform::Prefs::SetInt(std::string(event) + "task_progress_" + task, value);
}

GALLERY_PAGE("78-daily-quests", [](gallery::PageContext& page) {
    DataManager* data = HubWithQuests(page);
    Counter("daily_", "0", 3);   // packs done
    Counter("daily_", "2", 1);   // one battle of two
    Counter("daily_", "1_", 5);  // cards done and claimed
    data->SetListEventTaskComplete("daily_", "4");
    data->SetEventTotalTaskComplete("daily_");
    Tolm::DialogManager::Show<DailyQuestDialog>();
}, 90);

GALLERY_PAGE("79-event-quests", [](gallery::PageContext& page) {
    HubWithQuests(page);
    Counter("noel_", "0", 5);
    Counter("noel_", "1_", 6);
    Counter("noel_", "4_matchpair", 3);
    Tolm::DialogManager::Show<NoelQuestDialog>();
}, 90);

GALLERY_PAGE("80-quests-bonus", [](gallery::PageContext& page) {
    DataManager* data = HubWithQuests(page);
    for (const char* id : {"1", "2", "3", "4", "5"}) {
        data->SetListEventTaskComplete("daily_", id);
        data->SetEventTotalTaskComplete("daily_");
    }
    for (const char* task : {"0", "1_", "2", "7", "4_matchpair"}) Counter("daily_", task, 5);
    Tolm::DialogManager::Show<DailyQuestDialog>();
}, 90);

// The older quest dialog, opened by no screen: its list stays empty.
GALLERY_PAGE("80-quests-older", [](gallery::PageContext& page) {
    HubWithQuests(page);
    Tolm::DialogManager::Show<QuestDialog>();
}, 30);

}  // namespace
