// PromoChain: which offer popup, if any, the home screen opens when it becomes visible, as plain
// functions over the facts they read (PromoChainFacts fills them from the stores). At most one
// popup a visit.
//
//   if (PromoChain::Gate(gateFacts) == PromoChain::GateOutcome::Open) {
//       PromoChain::Entry entry = PromoChain::Pick(entryFacts);   // the first entry that holds
//   }
//
// The gate: the tournament hint was shown and the pack-opening tutorial done, and either the three
// hub tutorials done or 12 card-store packs obtained; then no offer taken in the last 30 s of this
// run (the stored time counts seconds from the start of the run that wrote it, so one left by an
// earlier run says nothing about now and never pauses) and the run's pacing allows another offer. The entries, in order: the starter pack, the special box, the
// VIP pack and the gem sale by packs bought in the card store, each only until it was shown once;
// the remove-ads discount once an interstitial was shown; the daily combo on its special day; the
// first-purchase track; the special box again; the ultimate card; each of the last four after its
// own cooldown.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace PromoChain {

// Seconds after a taken offer during which the home screen offers nothing.
inline constexpr float kGrantPauseSeconds = 30.0f;
// Show cooldowns (stored keys and minutes).
inline constexpr std::string_view kFirstIapShowKey = "LAST_TIME_SHOW_FIRST_IAP_DIALOG";
inline constexpr double kFirstIapShowMinutes = 5;
inline constexpr std::string_view kSpecialPackShowKey = "LAST_TIME_SHOW_SPECIAL_PACK";
inline constexpr double kSpecialPackShowMinutes = 2;
inline constexpr std::string_view kUltimateShowKey = "LAST_TIME_SHOW_UR_PACK";
inline constexpr double kUltimateShowMinutes = 8;

struct GateFacts {
    int32_t isShowDialogPvp = 0;         // DataManager::IsShowDialogPVP
    int32_t tutorialOpenUnpackCard = 0;  // DataManager::TutorialOpenUnpackCard
    int32_t showTutCollection = 0, showTutGacha = 0, showTutShopFreePack = 0;
    int32_t packsObtained = 0;           // ResData::NumPackCardBuySuccess
    float secondsSinceStart = 0;         // real time since the application started
    // DataManager::LastTimeBuyPackSuccessThisRun: nothing when no offer was taken in this run.
    std::optional<float> lastTimeBuyPackSuccess;
    bool canShowHomePack = true;         // DataManager::IsCanShowHomePack
};

enum class GateOutcome {
    Open,        // the entries may be tried
    NotReady,    // the player is still in the early tutorials
    GrantPause,  // an offer was taken less than 30 s ago: clear the stored time and stop
    Paced,       // the run's pacing holds offers back
};

GateOutcome Gate(const GateFacts& facts);

struct EntryFacts {
    int32_t countCardBought = 0;  // DataManager::CountCardBought
    int32_t plays = 0;            // DataManager::CountPlayMiniGame
    int32_t adInterstitial = 0;   // interstitials shown so far
    bool heldStarterPack = false, heldBoxSpecial = false, heldVipPack = false, heldGemSale = false;
    bool shownStarterPack = false;
    bool shownBoxSpecial = false;  // BoxSpecial or BoxSpecialNew
    bool shownVipPack = false;     // VipPack2 or VipPack3
    bool shownGemSale = false;
    bool shownRemoveAdDiscount = false;
    bool gemSaleWindowOver = false;  // its badge's stored time exists and has passed
    bool comboShowDialog = false;    // the special combo's day, not taken
    bool comboCooldownOver = false;
    bool firstIapAvailable = false;  // the first-purchase track is in this build
    bool firstIapBought = false, firstIapUnfinished = false, firstIapCollectable = false;
    bool firstIapCooldownOver = false;
    bool specialPackCooldownOver = false;
    bool ultimateCooldownOver = false;
    int32_t urPack = 0;  // DataManager::URPack
};

enum class Entry {
    None,
    StarterPack,       // a
    BoxSpecial,        // b
    VipPack,           // c
    GemSale,           // d
    RemoveAdDiscount,  // e
    DailyCombo,        // f: then the combo cooldown is marked
    FirstPurchase,     // g: then its cooldown is marked
    BoxSpecialAgain,   // h: then the special-pack cooldown is marked
    UltimateCard,      // i: its cooldown is marked before it opens
};

// The first entry whose condition holds, else None.
Entry Pick(const EntryFacts& facts);

}  // namespace PromoChain
