// TrackingData: the names of the analytics events, parameters and user properties the game
// sends, and the level-id format they share. The texts are what the analytics side receives,
// so they are fixed.
#pragma once

#include <cstdint>
#include <string>

// Holds the analytics vocabulary as compile-time text, so senders share one spelling and a
// mistyped constant name fails to compile. The class has no state and sends nothing itself: a
// caller picks an event name, pairs parameter names with values, and formats level numbers through
// GetStrLevelId. The suffix of each constant tells its role: ParamName, EventName or PropName. The
// pointers refer to string literals and stay valid for the whole run; compare them by text, since
// == on two const char pointers compares addresses.
class TrackingData {
public:
    // Parameter names.
    static constexpr const char* UiNameParamName = "ui_name";
    // GetStrLevelId returns text, so a level formatted with it travels as "0012", not as the
    // number 12.
    static constexpr const char* LevelIdParamName = "level_id";
    static constexpr const char* TimeDurationParamName = "time_duration";
    static constexpr const char* IsClickBuyPackParamName = "is_click_buy_pack";
    static constexpr const char* PackIdParamName = "pack_id";
    // This text and others such as "reason", "status", "value" and "location" are general words.
    // They carry no event of their own, so their meaning depends on the event they are sent with.
    static constexpr const char* TypeParamName = "type";
    static constexpr const char* ReasonParamName = "reason";
    static constexpr const char* GameModeParamName = "game_mode";
    static constexpr const char* TotalNumPlayParamName = "total_num_play";
    static constexpr const char* NumStarParamName = "num_star";
    static constexpr const char* StatusParamName = "status";
    static constexpr const char* PurchaseItemIdParamName = "purchase_item_id";
    static constexpr const char* CurrencyTypeParamName = "currency_type";
    static constexpr const char* ChangeTypeParamName = "change_type";
    static constexpr const char* ValueParamName = "value";
    static constexpr const char* LocationParamName = "location";

    // Event and user-property names.
    static constexpr const char* LoadingEndEventName = "loading_end";
    // The constant names are not a reliable guide to the texts, so copy a text from here instead
    // of deriving it from its identifier.
    static constexpr const char* HomeScreenClickEventName = "home_screen_click";
    static constexpr const char* SelectModeClickEventName = "select_mode_click";
    static constexpr const char* ShelfScreenClickEventName = "shelf_screen_click";
    static constexpr const char* NextCollectionClickEventName = "next_collection_click";
    static constexpr const char* CollectionScreenClickEventName = "collection_screen_click";
    static constexpr const char* PvpMatchScreenClickEventName = "pvp_match_screen_click";
    static constexpr const char* PvpFightScreenClickEventName = "pvp_fight_screen_click";
    // Show, hide and click are three separate events for this screen, as they are for the
    // card-opening screen below.
    static constexpr const char* PvpModifyScreenShowEventName = "pvp_modify_screen_show";
    static constexpr const char* PvpModifyScreenHideEventName = "pvp_modify_screen_hide";
    static constexpr const char* PvpModifyScreenClickEventName = "pvp_modify_screen_click";
    static constexpr const char* ShopScreenClickEventName = "shop_screen_click";
    static constexpr const char* RankScreenClickEventName = "rank_screen_click";
    static constexpr const char* PvpStartEventName = "pvp_start";
    static constexpr const char* PvpWinEventName = "pvp_win";
    static constexpr const char* PvpLoseEventName = "pvp_lose";
    static constexpr const char* CardStoreScreenShowEventName = "card_store_screen_show";
    static constexpr const char* CardStoreScreenHideEventName = "card_store_screen_hide";
    // The attempt, its success and its failure have separate names, so an outcome is told by the
    // event name itself. The purchase and interstitial names below follow the same pattern.
    static constexpr const char* CardStoreBuyPackEventName = "card_store_buy_pack";
    static constexpr const char* CardStoreBuyPackSuccessEventName = "card_store_buy_pack_success";
    static constexpr const char* CardStoreBuyPackFailedEventName = "card_store_buy_pack_failed";
    static constexpr const char* CardOpenScreenShowEventName = "card_open_screen_show";
    static constexpr const char* CardOpenScreenHideEventName = "card_open_screen_hide";
    static constexpr const char* CardOpenScreenClickEventName = "card_open_screen_click";
    // "minigame" is one word here, while "game_mode" above is split.
    static constexpr const char* MinigameSelectEventName = "minigame_select";
    static constexpr const char* LevelStartEventName = "level_start";
    static constexpr const char* LevelCompletedEventName = "level_completed";
    static constexpr const char* PurchaseItemClickEventName = "purchase_item_click";
    static constexpr const char* PurchaseItemSuccessEventName = "purchase_item_success";
    static constexpr const char* PurchaseItemFailedEventName = "purchase_item_failed";
    // Promo purchases have their own three names beside the plain purchase ones. Sending the wrong
    // set would count a sale under the other kind.
    static constexpr const char* PurchasePromoItemClickEventName = "purchase_promo_item_click";
    static constexpr const char* PurchasePromoItemSuccessEventName = "purchase_promo_item_success";
    static constexpr const char* PurchasePromoItemFailedEventName = "purchase_promo_item_failed";
    static constexpr const char* ResourceChangeEventName = "resource_change";
    // The text joins "giftbox" although the identifier has GiftBox; an underscore added to match
    // would create a different event.
    static constexpr const char* GiftBoxClickEventName = "giftbox_click";
    static constexpr const char* RateClickEventName = "rate_click";
    // This and the next two are user-property names, placed among the events. The PropName suffix
    // is what sets them apart, and the compiler will not stop one being passed as an event, since
    // all are plain const char pointers.
    static constexpr const char* PvpScorePropName = "pvp_score";
    static constexpr const char* LevelNumStartPropName = "level_num_start";
    static constexpr const char* LevelNumCompletedPropName = "level_num_completed";
    // The text shortens "interstitial" to "inter", and the success and failure names below build
    // on that short form.
    static constexpr const char* ShowInterstitialEventName = "show_inter";
    static constexpr const char* ShowInterstitialSuccessEventName = "show_inter_success";
    static constexpr const char* ShowInterstitialFailedEventName = "show_inter_failed";
    static constexpr const char* QuestItemClaimEventName = "quest_item_claim";
    static constexpr const char* QuestItemGoEventName = "quest_item_go";
    // Claiming everything has its own name, separate from the single-item claim above.
    static constexpr const char* QuestClaimAllEventName = "quest_claim_all";
    static constexpr const char* GachaScreenClickEventName = "gacha_screen_click";
    static constexpr const char* DailyLoginClaimedEventName = "daily_login_claimed";

    // "0000" for 0 or less; otherwise the decimal digits padded with leading zeros to at least
    // four (12 -> "0012", 12345 -> "12345").
    static std::string GetStrLevelId(int32_t levelId);
};
