/*
 * Gathers fixed texts in four groups, with two helpers that build stored keys by putting a prefix
 * before another name. The constants are views of string literals, so they allocate nothing, last
 * for the whole run and may be included by many source files. The groups meet in Prefs: a
 * UserProperty name gains "prop_" and a RemoteConfig name gains "rc_" to become the key of a
 * stored entry.
 */
#pragma once
// SdkKeys: the services kit's constant names: stored-settings keys (Prefs), remote keys
// (RemoteConfig), user-property names (UserProperty) and event and parameter names (Event).
// These texts are stored on devices and sent to services: never change one.

#include <string>
#include <string_view>

namespace SdkKeys {

// AdInterstitial, AdReward, AdTotal and SessionCount each have a partner in Prefs that spells out
// "prop_" plus the text given here, so the two sides must stay in step. FirstOpenDate and
// FirstOpenVersion have no such partner.
struct UserProperty {
    static constexpr std::string_view FirstOpenDate = "first_open_date";
    static constexpr std::string_view FirstOpenVersion = "first_open_version";
    static constexpr std::string_view AdInterstitial = "ad_interstitial";
    static constexpr std::string_view AdReward = "ad_reward";
    static constexpr std::string_view AdTotal = "ad_total";
    static constexpr std::string_view SessionCount = "session_count";
};

// Fixed keys and built keys share this group, and the prefixes keep them apart. A new fixed key
// that starts with "prop_" or "rc_" could equal one that a helper builds, and two settings would
// then claim the same entry.
struct Prefs {
    static constexpr std::string_view UserId = "app_user_id";
    static constexpr std::string_view DataInitDone = "app_data_init_done";
    static constexpr std::string_view RemoveAdPack = "app_remove_ad";
    static constexpr std::string_view StepInterstitial = "interstitial_step";
    static constexpr std::string_view PlayerLevel = "app_player_level";
    // This key and the next are matched letter for letter: a changed spelling names a different
    // entry, and a value saved under the present one is no longer found.
    static constexpr std::string_view AgeConsentSubmited = "app_age_consent_submited";
    static constexpr std::string_view OptionsConsentSubmited = "app_options_consent_submited";
    // These four equal what ConvertKeyUserProp returns for the matching UserProperty names:
    // "session_count" gives "prop_session_count". The constant and the built key therefore name
    // the same entry.
    static constexpr std::string_view UserPropSessionCount = "prop_session_count";
    static constexpr std::string_view UserPropAdInterstitial = "prop_ad_interstitial";
    static constexpr std::string_view UserPropAdReward = "prop_ad_reward";
    static constexpr std::string_view UserPropAdTotal = "prop_ad_total";

    // "prop_" + key: the stored counter behind a user property.
    static std::string ConvertKeyUserProp(std::string_view key) { return "prop_" + std::string(key); }
    // "rc_" + key: the stored copy of a remote value.
    static std::string ConvertKeyRemote(std::string_view key) { return "rc_" + std::string(key); }
};

// Passing one of these through Prefs::ConvertKeyRemote gives the key of its stored copy:
// "ad_banner_active" becomes "rc_ad_banner_active". Changing a text here therefore changes that
// stored key as well.
struct RemoteConfig {
    static constexpr std::string_view AdBannerActive = "ad_banner_active";
    static constexpr std::string_view AdIntersActive = "ad_inters_active";
    static constexpr std::string_view AdOpenadActive = "ad_openad_active";
    static constexpr std::string_view AdNativeActive = "ad_native_active";
    static constexpr std::string_view AdOpenAdShowInFirstOpen = "ad_openad_show_in_first_open";
    static constexpr std::string_view AppUnloadUnusedAssetsOnLowMemory = "app_unload_unused_assets_on_low_memory";
};

// Names for one ad format are built as "ad_", the format, then the step, with "_success",
// "_failed" or "_completed" for the outcome, as in "ad_inters_load_failed". Parameter names live
// in the same struct and start with Param, which keeps them apart from the events.
struct Event {
    // Ad revenue.
    static constexpr std::string_view AdImpression = "ad_impression";
    // Open ads.
    static constexpr std::string_view AdOpenadLoad = "ad_openad_load";
    static constexpr std::string_view AdOpenadLoadSuccess = "ad_openad_load_success";
    static constexpr std::string_view AdOpenadLoadFailed = "ad_openad_load_failed";
    static constexpr std::string_view AdOpenadShow = "ad_openad_show";
    static constexpr std::string_view AdOpenadShowSuccess = "ad_openad_show_success";
    static constexpr std::string_view AdOpenadShowFailed = "ad_openad_show_failed";
    static constexpr std::string_view AdOpenadShowCompleted = "ad_openad_show_completed";
    // Banners.
    static constexpr std::string_view AdBannerLoad = "ad_banner_load";
    static constexpr std::string_view AdBannerLoadSuccess = "ad_banner_load_success";
    static constexpr std::string_view AdBannerLoadFailed = "ad_banner_load_failed";
    static constexpr std::string_view AdBannerShow = "ad_banner_show";
    // Banners have no show-failed name, while open ads, interstitials and rewarded ads do, so code
    // that covers all four formats must treat banners apart.
    static constexpr std::string_view AdBannerShowSuccess = "ad_banner_show_success";
    static constexpr std::string_view AdBannerShowCompleted = "ad_banner_show_completed";
    // Interstitials.
    static constexpr std::string_view AdIntersLoad = "ad_inters_load";
    static constexpr std::string_view AdIntersLoadSuccess = "ad_inters_load_success";
    static constexpr std::string_view AdIntersLoadFailed = "ad_inters_load_failed";
    static constexpr std::string_view AdIntersShow = "ad_inters_show";
    static constexpr std::string_view AdIntersShowSuccess = "ad_inters_show_success";
    static constexpr std::string_view AdIntersShowFailed = "ad_inters_show_failed";
    static constexpr std::string_view AdIntersShowCompleted = "ad_inters_show_completed";
    // Rewarded ads.
    static constexpr std::string_view AdRewardLoad = "ad_reward_load";
    static constexpr std::string_view AdRewardLoadSuccess = "ad_reward_load_success";
    static constexpr std::string_view AdRewardLoadFailed = "ad_reward_load_failed";
    static constexpr std::string_view AdRewardShow = "ad_reward_show";
    static constexpr std::string_view AdRewardShowSuccess = "ad_reward_show_success";
    static constexpr std::string_view AdRewardShowFailed = "ad_reward_show_failed";
    static constexpr std::string_view AdRewardShowCompleted = "ad_reward_show_completed";
    // Consent.
    static constexpr std::string_view UmpUpdate = "ump_update";
    // Update and load-show are separate steps, each with its own failed and success names, so an
    // event tells which step it belongs to.
    static constexpr std::string_view UmpUpdateFailed = "ump_update_failed";
    static constexpr std::string_view UmpUpdateSuccess = "ump_update_success";
    static constexpr std::string_view UmpLoadShow = "ump_loadshow";
    static constexpr std::string_view UmpLoadShowFailed = "ump_loadshow_failed";
    static constexpr std::string_view UmpLoadShowSuccess = "ump_loadshow_success";
    // Application (the session event's name is spelled so by the services that receive it).
    static constexpr std::string_view AppLowMemory = "app_low_memory";
    static constexpr std::string_view AppSesionStart = "app_sesion_start";
    // Rating.
    static constexpr std::string_view AppReviewShow = "app_review_show";
    static constexpr std::string_view AppReviewSubmit = "app_review_submit";
    // Cross-promotion.
    static constexpr std::string_view OtherGameClick = "other_game_click";

    // Parameter names.
    static constexpr std::string_view ParamName = "name";
    static constexpr std::string_view ParamMessage = "message";
    static constexpr std::string_view ParamDuration = "duration";
    static constexpr std::string_view ParamStatus = "status";
    static constexpr std::string_view ParamCount = "count";
    static constexpr std::string_view ParamAdPlacement = "ad_placement";
    static constexpr std::string_view ParamAdPlatform = "ad_platform";
    static constexpr std::string_view ParamAdSource = "ad_source";
    static constexpr std::string_view ParamAdUnitName = "ad_unit_name";
    static constexpr std::string_view ParamAdFormat = "ad_format";
    static constexpr std::string_view ParamCurrency = "currency";
    static constexpr std::string_view ParamValue = "value";
};

} // namespace SdkKeys
