// Const: names and numbers shared across the game: collision layers, stored-settings keys of the
// daily state and the mini-games, sound clip names, countdown badge key prefixes, purchase-flag
// keys with the home-offer thresholds, and the event-quest vocabulary. These texts are stored
// keys and clip names, so they are spelled exactly as the data expects (misspellings included).
#pragma once

#include <cstdint>

class Const {
public:
    // Collision layers used by ray casts.
    class Layer {
    public:
        static constexpr const char* Default = "Default";
        static constexpr const char* Layer_Card = "Card";
        static constexpr const char* Layer_Card_Holder = "CardHolder";
        static constexpr const char* Layer_Ground = "Ground";
    };

    // Reward factors by star count, and the daily-state keys.
    class GameConfig {
    public:
        static constexpr float Reward_1_Star = 1.0f;
        static constexpr float Reward_2_Star = 1.2f;
        static constexpr float Reward_3_Star = 1.5f;
        static constexpr const char* LoginDay = "login_day";
        static constexpr const char* CurrentDay = "current_day";
        static constexpr const char* QuestComplete = "quest_complete";
        static constexpr const char* QuestDay = "quest_day";
    };

    // Stored-settings keys of the mini-games and the tournament.
    class MiniGame {
    public:
        static constexpr const char* CardEvolution = "card_evolution";
        static constexpr const char* MemCardLevel = "mem_card_level";
        static constexpr const char* TutMem = "tut_mem";
        static constexpr const char* CombineCardLevel = "combine_card_level";
        static constexpr const char* TutCombine = "tut_combine";
        static constexpr const char* SortCardLevel = "sort_card_level";
        static constexpr const char* TutSort = "tut_sort";
        static constexpr const char* MatchCardLevel = "match_card_level";
        static constexpr const char* TutMatch = "tut_match";
        static constexpr const char* WinPvp = "win_pvp";
        static constexpr const char* TutPvp = "tut_pvp";
        static constexpr const char* PlayPvp = "play_pvp";
    };

    // Sound clip names.
    class SFX {
    public:
        static constexpr const char* Sfx_Buff_All = "battle_card_buff_all";
        static constexpr const char* Sfx_Buff_Single = "battle_card_buff_single";
        static constexpr const char* Sfx_DeBuff_All = "battle_card_debuff_all";
        static constexpr const char* Sfx_DeBuff_Single = "battle_card_debuff_single";
        static constexpr const char* Sfx_Model_ShowUp = "battle_card_monster_appear";
    };

    // Key prefixes of the countdown badges.
    class Notify {
    public:
        static constexpr const char* DayNotify = "notify_";
        static constexpr const char* SecondNotify = "second_notify_";
        static constexpr const char* LoopNotify = "loop_notify_";
    };

    // Keys of the ownership flags, and the card-store pack counts from which the home screen
    // offers the starter pack, the special box, the new VIP pack and the gem sale.
    class PackIAP {
    public:
        static constexpr const char* Pack = "pack_iap_";
        static constexpr const char* VipPackNew = "bought_vip_pack_new";
        static constexpr const char* StarterPack = "bought_starter_pack";
        static constexpr const char* Subscription = "bought_subscription_pack";
        static constexpr const char* RemoveAdsDiscount = "bought_remove_ads_discount";
        static constexpr const char* RemoveAds = "bought_remove_ads";
        static constexpr const char* BoxSpecial = "bought_box_special";
        static constexpr const char* GemSale = "bought_gem_sale";
        static constexpr const char* RewardFirstIAP = "bought_reward_first_iap";
        static constexpr int32_t ShowStarterPack = 3;
        static constexpr int32_t ShowSpecialBox = 7;
        static constexpr int32_t ShowVipPackNew = 10;
        static constexpr int32_t ShowGemSale = 12;
    };

    // Event-quest vocabulary: event prefixes, key stems and task ids. A key is the event name
    // directly followed by the stem and the task id, e.g. "daily_task_progress_2".
    class Event {
    public:
        static constexpr const char* Daily = "daily_";
        static constexpr const char* Noel = "noel_";
        static constexpr const char* TotalTaskComplete = "total_task_complete";
        static constexpr const char* TaskProgress = "task_progress_";
        static constexpr const char* TaskComplete = "task_complete_";
        static constexpr const char* Task_Unpack = "0";
        static constexpr const char* Task_RecieveCard = "1_";
        static constexpr const char* Task_PlayPvp = "2";
        static constexpr const char* Task_StreakPvp = "3";
        static constexpr const char* Task_PlayMinigame = "4_";
        static constexpr const char* Task_Special_Pack = "5";
        static constexpr const char* Task_Gift_Box = "6";
        static constexpr const char* Task_Spin = "7";
        static constexpr const char* Task_Upgrade = "8";
        static constexpr const char* Task_Gacha = "9";
    };

    // Declared shop pack amounts per rarity (Rare is 29, not 30).
    static constexpr int32_t K_AmountItemShopPackCommon = 15;
    static constexpr int32_t K_AmountItemShopPackRare = 29;
    static constexpr int32_t K_AmountItemShopPackUnique = 24;
    static constexpr int32_t K_AmountItemShopPackEpic = 18;
    static constexpr int32_t K_AmountItemShopPackLegendary = 12;
    static constexpr int32_t K_AmountItemShopPackUltimate = 6;
};
