/*
 * Walks the running game's service holders and records, for each link between libraries, its name
 * and the concrete type of the object plugged into it. InstalledSeams finds each holder, reads its
 * pointers and adds them to a SeamList, whose result it returns. A missing holder does not shorten
 * the list: its entries are still added, with a null type. It only reads, so it can be called at
 * any time, but the answer holds for that moment alone.
 */
#include "home/startup/game_seams.h"

#include "battle/seams/battle_shell_links.h"
#include "battle/board/game_battle_manager.h"
#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_analytics.h"
#include "battle/seams/i_battle_back_to_store_tutorial.h"
#include "battle/seams/i_battle_camera.h"
#include "battle/seams/i_battle_exit_screens.h"
#include "battle/seams/i_battle_interstitials.h"
#include "battle/seams/i_battle_loading_overlay.h"
#include "battle/seams/i_battle_reward_counters.h"
#include "battle/seams/i_camera_shake.h"
#include "battle/seams/i_collection_screens.h"
#include "battle/seams/i_tournament_reward_queue.h"
#include "battle/seams/i_tournament_shell.h"
#include "battle/seams/i_tut_pvp_counter.h"
#include "battle/tournament/tournament_services.h"
#include "cards/screens/card_screen_services.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/i_battle_start_up.h"
#include "home/app/global_manager.h"
#include "home/app/i_game_ads.h"
#include "home/promo/promo_services.h"
#include "home/rewards/reward_dialog.h"
#include "minigames/i_mini_game_ads.h"
#include "minigames/i_mini_game_analytics.h"
#include "minigames/i_mini_game_shell.h"
#include "minigames/i_mini_game_tournament.h"
#include "minigames/mini_game_services.h"
#include "platform/engine.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/tiktok_manager.h"
#include "services/consent/google_ump_manager.h"
#include "services/core/vexlo_sdk.h"
#include "services/remote/remote_config_manager.h"

namespace {

// Gives the object's dynamic type when T has virtual functions, so a pointer to an interface
// reports the class that implements it. T must be a complete type here, which is why the header of
// each interface is included.
template <class T>
const std::type_info* TypeOf(const T* object) {
    // The null test comes first because typeid on a dereferenced null pointer of a polymorphic
    // type throws std::bad_typeid.
    return object ? &typeid(*object) : nullptr;
}

// Collects the entries in the order they are added, which becomes the order of the returned list.
class SeamList {
public:
    template <class T>
    void Add(std::string name, const T* object) {
        // Only the type_info pointer is kept, never the object. Type information lives as long as
        // the program, so an entry stays valid after the scene's objects are destroyed.
        seams_.push_back({std::move(name), TypeOf(object)});
    }
    // Moves the entries out, so the list is to be taken once, at the end.
    std::vector<GameSeam> Take() { return std::move(seams_); }

private:
    std::vector<GameSeam> seams_;
};

}  // namespace

std::vector<GameSeam> InstalledSeams() {
    SeamList list;
    platform::Engine& engine = platform::Engine::Current();

    // The kit's scene.
    const VexloSDK* sdk = engine.FindObjectOfType<VexloSDK>();
    // An absent kit is replaced by a default Wiring, so the five entries below are still listed,
    // but empty.
    const VexloSDK::Wiring wiring = sdk ? sdk->GetWiring() : VexloSDK::Wiring{};
    list.Add("VexloSDK::Wiring.adsManager", wiring.adsManager);
    list.Add("VexloSDK::Wiring.googleUmpManager", wiring.googleUmpManager);
    list.Add("VexloSDK::Wiring.remoteConfigManager", wiring.remoteConfigManager);
    list.Add("VexloSDK::Wiring.facebookManager", wiring.facebookManager);
    list.Add("VexloSDK::Wiring.tiktokManager", wiring.tiktokManager);

    // The stores and the app-level manager.
    const DataManager* progress = DataManager::Find();
    // The pattern for the holders below: test the holder, then read its pointer. An entry is
    // therefore empty both when the holder is missing and when its link was not set, and the list
    // does not tell the two apart.
    list.Add("DataManager::battleStartUp", progress ? progress->battleStartUp : nullptr);
    const GlobalManager* global = GlobalManager::Instance();
    list.Add("GlobalManager::_rewardDialog", global ? global->_rewardDialog.Get() : nullptr);
    list.Add("GlobalManager::purchases", global ? global->purchases : nullptr);
    list.Add("GlobalManager::ads", global ? global->ads : nullptr);
    // The pack presenter hangs on the reward dialog, two steps from the manager: if _rewardDialog
    // is empty, this entry is empty as well.
    const RewardDialog* popup = global ? global->_rewardDialog.Get() : nullptr;
    list.Add("RewardDialog::packPresenter", popup ? popup->packPresenter : nullptr);
    const PromoServices* promo = PromoServices::Find();
    list.Add("PromoServices::firstPurchase", promo ? promo->firstPurchase : nullptr);

    // The card screens.
    const CardScreenServices* cards = CardScreenServices::Find();
    list.Add("CardScreenServices::shell", cards ? cards->shell : nullptr);
    list.Add("CardScreenServices::camera", cards ? cards->camera : nullptr);
    // Ads and analytics default to the kit's facades: what the screens reach is listed.
    list.Add("CardScreenServices::ads", cards ? &CardScreenServices::Ads() : nullptr);
    // Analytics() returns a reference, so its address is not null: this entry is empty only when
    // the services object is missing. A default left in place shows up as that default's type.
    list.Add("CardScreenServices::analytics", cards ? &CardScreenServices::Analytics() : nullptr);

    // The battle (its analytics default to the kit's; its HUD is the live battle screen).
    const GameBattleManager* battles = GameBattleManager::Live();
    // The links are copied as one struct; with no live battle a default one stands in, and all
    // nine shell entries come out empty.
    const BattleShellLinks links = battles ? battles->shell : BattleShellLinks{};
    list.Add("GameBattleManager::shell.overlay", links.overlay);
    list.Add("GameBattleManager::shell.ads", links.ads);
    list.Add("GameBattleManager::shell.counters", links.counters);
    list.Add("GameBattleManager::shell.screens", links.screens);
    list.Add("GameBattleManager::shell.interstitials", links.interstitials);
    list.Add("GameBattleManager::shell.backToStore", links.backToStore);
    list.Add("GameBattleManager::shell.camera", links.camera);
    list.Add("GameBattleManager::shell.shake", links.shake);
    list.Add("GameBattleManager::shell.tutPvp", links.tutPvp);

    // The tournament's screens.
    const TournamentServices* tournament = TournamentServices::Find();
    list.Add("TournamentServices::shell", tournament ? tournament->shell : nullptr);
    list.Add("TournamentServices::rewards", tournament ? tournament->rewards : nullptr);
    list.Add("TournamentServices::collection", tournament ? tournament->collection : nullptr);
    list.Add("TournamentServices::ads", tournament ? tournament->ads : nullptr);
    // The accessor is used here, while the other tournament entries read the fields directly, so
    // this one reports what the screens would get, default included.
    list.Add("TournamentServices::analytics", tournament ? &TournamentServices::Analytics() : nullptr);

    // The mini-games.
    const MiniGameServices* miniGames = MiniGameServices::Find();
    list.Add("MiniGameServices::shell", miniGames ? miniGames->shell : nullptr);
    list.Add("MiniGameServices::ads", miniGames ? miniGames->ads : nullptr);
    list.Add("MiniGameServices::tournament", miniGames ? miniGames->tournament : nullptr);
    list.Add("MiniGameServices::analytics", miniGames ? &MiniGameServices::Analytics() : nullptr);
    // backHomeHand is a reference wrapper rather than a plain pointer, so Get() is needed to reach
    // the object it refers to.
    list.Add("MiniGameServices::backHomeHand", miniGames ? miniGames->backHomeHand.Get() : nullptr);
    return list.Take();
}
