/*
 * Checks the manager that owns the kit's settings, the install's user id, the remove-ads state and
 * the stored counters. Each test builds a manager and then reads it through static accessors,
 * while the results land in a prefs store held in memory. RestartDataManager stands for the next
 * app start: it replaces the manager but keeps the prefs, which is how the tests tell what is
 * stored for good from what lasts one run. The store also counts its saves, because some writes
 * have to be saved at once and others must not be.
 */
#include "services/data/data_sdk_manager.h"

#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/memory_settings_store.h"
#include "platform/prefs.h"
#include "services/data/sdk_keys.h"

namespace {

using platform::Prefs;
namespace Keys = SdkKeys;

// The size check is needed as well as the search: an empty or short id has no wrong character
// either and would pass the second test alone.
bool IsUpperHex32(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

class DataSdkManagerTest : public KitFixture {
protected:
    // The cast is to a reference, so a store of another type throws std::bad_cast instead of
    // giving a null pointer.
    platform::MemorySettingsStore& Store() {
        return dynamic_cast<platform::MemorySettingsStore&>(engine_.Settings());
    }
    static std::shared_ptr<SdkSettings> Settings() { return std::make_shared<SdkSettings>(); }
};

TEST_F(DataSdkManagerTest, FirstStartMakesTheInstallUserIdAndLaterStartsKeepIt) {
    CreateKit();
    EXPECT_TRUE(DataSdkManager::IsFirstOpen());
    std::string id = DataSdkManager::UserId();
    EXPECT_TRUE(IsUpperHex32(id)) << id;
    EXPECT_EQ(Prefs::GetString(Keys::Prefs::UserId), id);
    EXPECT_EQ(Store().SaveCount(), 1) << "the first-open data is saved at once";

    // The prefs survive this restart, so the stored id is found, which makes it a later start and
    // keeps the id.
    RestartDataManager();
    EXPECT_FALSE(DataSdkManager::IsFirstOpen());
    EXPECT_EQ(DataSdkManager::UserId(), id);
}

TEST_F(DataSdkManagerTest, InstallUserIdJoinsDeviceIdTicksAndNumberBeforeHashing) {
    // SHA-256 of "0123456789abcdef0123456789abcdef" "638400000000000000" "4242", upper-case, 32 digits.
    EXPECT_EQ(DataSdkManager::MakeInstallUserId("0123456789abcdef0123456789abcdef", 638400000000000000, 4242),
              "E509F9C9BE892892F61B13909F6BF75F");
    // The inputs are passed in and not read from the device or the clock, so the result is
    // repeatable; a change in the joining order, the hash or the kept length shows up here.
    EXPECT_EQ(DataSdkManager::MakeInstallUserId("dev", 0, 0), "0524BBF39CA349CDF41F969B11643142");
}

TEST_F(DataSdkManagerTest, FailedUserIdIsUsedForThisRunOnlyAndRetriedAtTheNextStart) {
    // Set before the kit is created, because the id is made during that start.
    platform::DeviceId::SetFailure(true);
    CreateKit();
    // This fixed text is the same for each install where the device id fails, so storing it would
    // leave different installs sharing one id.
    EXPECT_EQ(DataSdkManager::UserId(), "user_id");
    EXPECT_FALSE(Prefs::HasKey(Keys::Prefs::UserId)) << "the fallback must not be stored for good";
    EXPECT_TRUE(DataSdkManager::IsFirstOpen());

    platform::DeviceId::SetFailure(false);
    RestartDataManager();
    EXPECT_TRUE(DataSdkManager::IsFirstOpen()) << "no id was stored, so this start is still the first";
    EXPECT_TRUE(IsUpperHex32(DataSdkManager::UserId()));
    EXPECT_EQ(Prefs::GetString(Keys::Prefs::UserId), DataSdkManager::UserId());
}

TEST_F(DataSdkManagerTest, RemoveAdFlagReadsOnlyOneAsOnAndIsSavedAtOnce) {
    // Any value but 1 has to read as off, so 2 is stored to tell that rule from a plain test for
    // non-zero.
    Prefs::SetInt(Keys::Prefs::RemoveAdPack, 2);
    CreateKit();
    EXPECT_FALSE(DataSdkManager::IsRemoveAd());
    int saves = Store().SaveCount();
    DataSdkManager::SetRemoveAd(true);
    EXPECT_TRUE(DataSdkManager::IsRemoveAd());
    EXPECT_EQ(Prefs::GetInt(Keys::Prefs::RemoveAdPack), 1);
    EXPECT_EQ(Store().SaveCount(), saves + 1);
    RestartDataManager();
    EXPECT_TRUE(DataSdkManager::IsRemoveAd());
    DataSdkManager::SetRemoveAd(false);
    // The default of -1 tells a stored 0 from a missing key: switching off writes 0 and does not
    // delete the entry.
    EXPECT_EQ(Prefs::GetInt(Keys::Prefs::RemoveAdPack, -1), 0);
}

TEST_F(DataSdkManagerTest, RemoveSwitchesFollowTheSettingsScopeAndTheRemoteSwitches) {
    CreateKit();
    // Remove-ads off, no remote values: everything on.
    EXPECT_FALSE(DataSdkManager::IsRemoveBanner() || DataSdkManager::IsRemoveInters() ||
                 DataSdkManager::IsRemoveOpenAd() || DataSdkManager::IsRemoveNative() ||
                 DataSdkManager::IsRemoveReward());

    // A remote "off" switches just its format off.
    remote_.values["ad_banner_active"] = "false";
    remote_.values["ad_native_active"] = "maybe";  // not a word: the default (on) stands
    // No restart is needed after changing the remote values, since the switch is looked up when
    // the question is asked.
    EXPECT_TRUE(DataSdkManager::IsRemoveBanner());
    EXPECT_FALSE(DataSdkManager::IsRemoveNative());
    EXPECT_FALSE(DataSdkManager::IsRemoveInters());
    // Cleared so that the answers below can come only from the remove-ads state, not from the
    // banner's remote "off".
    remote_.values.clear();

    // Remove-ads with the default scopes: all but rewarded ads, without reading the remote.
    DataSdkManager::SetRemoveAd(true);
    // Taken after the remote checks above, which have already raised the counter.
    int reads = remote_.reads;
    EXPECT_TRUE(DataSdkManager::IsRemoveBanner());
    EXPECT_TRUE(DataSdkManager::IsRemoveInters());
    EXPECT_TRUE(DataSdkManager::IsRemoveOpenAd());
    EXPECT_TRUE(DataSdkManager::IsRemoveNative());
    EXPECT_FALSE(DataSdkManager::IsRemoveReward());
    // The rewarded check is covered by this count too: with remove-ads on, the scope setting alone
    // gives the answer, even when that answer is to keep the format.
    EXPECT_EQ(remote_.reads, reads) << "the remote switch is read only when remove-ads does not decide";
}

TEST_F(DataSdkManagerTest, RemoveAdsScopeComesFromTheSettings) {
    auto settings = Settings();
    // Both settings are turned against their defaults, under which banners go and rewarded ads
    // stay, so each answer must come from its own setting.
    settings->IS_NOAD_REMOVE_BANNER = false;
    settings->IS_NOAD_REMOVE_REWARD = true;
    CreateKit(settings);
    DataSdkManager::SetRemoveAd(true);
    EXPECT_FALSE(DataSdkManager::IsRemoveBanner());
    EXPECT_TRUE(DataSdkManager::IsRemoveReward());
}

TEST_F(DataSdkManagerTest, SessionTimeOutBelowTenMeans1800) {
    struct Case {
        int setting;
        int expected;
    };
    // 10 is the lowest value taken as it is; 9, 0 and -5 all fall back to 1800.
    for (Case c : {Case{0, 1800}, Case{9, 1800}, Case{10, 10}, Case{-5, 1800}, Case{600, 600}}) {
        SCOPED_TRACE(c.setting);
        auto settings = Settings();
        settings->SESSION_TIME_OUT = c.setting;
        RestartDataManager(settings);
        EXPECT_EQ(DataSdkManager::Analytics::SessionTimeOut(), c.expected);
    }
}

TEST_F(DataSdkManagerTest, PrefsGenKeysAreSeededOnceWithNumbersFrom1To9998) {
    auto settings = Settings();
    // The empty line between b and c must not become a key with an empty name.
    settings->PREFS_GEN_KEYS = "a\r\nb\r\n\r\nc";
    CreateKit(settings);
    for (const char* key : {"a", "b", "c"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Prefs::HasKey(key));
        int value = Prefs::GetInt(key);
        EXPECT_GE(value, 1);
        // The upper bound is exclusive, so 9998 is the largest number that passes.
        EXPECT_LT(value, 9999);
    }
    EXPECT_EQ(Prefs::GetInt(Keys::Prefs::DataInitDone), 1);
    int a = Prefs::GetInt("a");

    // The done mark guards the seeding as a whole and not key by key: a keeps its number, and d is
    // skipped although it has no value yet.
    settings->PREFS_GEN_KEYS = "a\r\nd";
    RestartDataManager(settings);
    EXPECT_EQ(Prefs::GetInt("a"), a);
    EXPECT_FALSE(Prefs::HasKey("d")) << "keys added later are never seeded";
}

TEST_F(DataSdkManagerTest, PrefsGenKeysOfOnlyLineBreaksStillMarkTheSeedingDone) {
    auto settings = Settings();
    settings->PREFS_GEN_KEYS = "\r\n\r\n";
    CreateKit(settings);
    EXPECT_EQ(Prefs::GetInt(Keys::Prefs::DataInitDone), 1);
    // Empty pieces are dropped. In the longer sample below, w is followed by CR LF, LF and CR,
    // three line ends in a row, and the two empty pieces between them vanish, leaving five keys.
    EXPECT_EQ(DataSdkManager::SplitPrefsGenKeys("\r\n\r\n").size(), 0u);
    // CR LF, LF and CR each end a key; CR LF counts once.
    EXPECT_EQ(DataSdkManager::SplitPrefsGenKeys("x\ny\r\nz\rw\r\n\n\rv"),
              (std::vector<std::string>{"x", "y", "z", "w", "v"}));
    // The last key needs no line end after it.
    EXPECT_EQ(DataSdkManager::SplitPrefsGenKeys("only"), (std::vector<std::string>{"only"}));
    EXPECT_TRUE(DataSdkManager::SplitPrefsGenKeys("").empty());
}

TEST_F(DataSdkManagerTest, UserDataUsesItsKeysAndWritesWithoutSaving) {
    CreateKit();
    // Compared again after the setters: they change the prefs but must not raise the save count,
    // unlike the remove-ads flag, which is saved on each change.
    int saves = Store().SaveCount();
    DataSdkManager::UserData::SetSessionCount(3);
    DataSdkManager::UserData::SetAdInterstitial(4);
    DataSdkManager::UserData::SetAdReward(5);
    DataSdkManager::UserData::SetAdTotal(9);
    DataSdkManager::UserData::SetStepInterstitial(2);
    DataSdkManager::UserData::SetIsAgeConsentSubmited(true);
    EXPECT_EQ(Prefs::GetInt("prop_session_count"), 3);
    EXPECT_EQ(Prefs::GetInt("prop_ad_interstitial"), 4);
    EXPECT_EQ(Prefs::GetInt("prop_ad_reward"), 5);
    EXPECT_EQ(Prefs::GetInt("prop_ad_total"), 9);
    EXPECT_EQ(Prefs::GetInt("interstitial_step"), 2);
    EXPECT_EQ(Prefs::GetInt("app_age_consent_submited"), 1);
    // Nothing has stored a level in this test, so the getter answers 0.
    EXPECT_EQ(DataSdkManager::UserData::PlayerLevel(), 0);
    EXPECT_EQ(Store().SaveCount(), saves);

    Prefs::SetInt("app_options_consent_submited", 2);
    EXPECT_FALSE(DataSdkManager::UserData::IsOptionsConsentSubmited()) << "only a stored 1 is true";
    EXPECT_EQ(Keys::Prefs::ConvertKeyRemote("ad_banner_active"), "rc_ad_banner_active");
    EXPECT_EQ(Keys::Prefs::ConvertKeyUserProp(Keys::UserProperty::AdTotal), Keys::Prefs::UserPropAdTotal);
}

TEST_F(DataSdkManagerTest, AccessorsAnswerTheSettingsAndUnitListsAreEmptyWithoutAnInstance) {
    // Asked before any manager exists: the two unit lists answer empty instead of failing.
    EXPECT_TRUE(DataSdkManager::Applovin::AdUnits().empty());
    EXPECT_TRUE(DataSdkManager::Admob::AdUnits().empty());
    auto settings = Settings();
    settings->UMP_TEST_DEVICES = {"dev-1"};
    settings->APPLOVIN_AD_UNIT.push_back(Vexlo::Data::AdUnitConfig{});
    settings->APPLOVIN_AD_UNIT.back().Name = "banner_main";
    settings->REWARD_NETWORK = Vexlo::Data::AdNetwork::AppLovin;
    CreateKit(settings);
    EXPECT_EQ(DataSdkManager::UmpSettings::TestDevices(), std::vector<std::string>{"dev-1"});
    ASSERT_EQ(DataSdkManager::Applovin::AdUnits().size(), 1u);
    EXPECT_EQ(DataSdkManager::Applovin::AdUnits()[0].Name, "banner_main");
    EXPECT_EQ(DataSdkManager::IaaSettings::RewardNetwork(), Vexlo::Data::AdNetwork::AppLovin);
    // Not set by this test, so 500 is the default of the settings.
    EXPECT_EQ(DataSdkManager::IaaSettings::OverlayCanvasOrder(), 500);
    EXPECT_EQ(DataSdkManager::Admob::AdValueDivide, 1000000.0);
}

TEST_F(DataSdkManagerTest, PreloadMakesTheOverlayOnceItsTemplateExists) {
    auto settings = Settings();
    settings->SPLASH_LOADING_LITE_PREFAB = "Kit/SplashLoadingLite";
    DataSdkManager* manager = CreateKit(settings);
    // The first call finds no template under the path and leaves the overlay null. It must not
    // block a later attempt, so the same call works once the template is registered.
    DataSdkManager::PreloadPrefabResources();  // unknown path: nothing
    EXPECT_EQ(DataSdkManager::IaaSettings::LiteSplashLoading(), nullptr);

    engine_.Templates().Register("Kit/SplashLoadingLite",
                                 [] { return platform::GameObject::Create("SplashLoadingLite"); });
    DataSdkManager::PreloadPrefabResources();
    platform::GameObject* overlay = DataSdkManager::IaaSettings::LiteSplashLoading();
    ASSERT_NE(overlay, nullptr);
    // The overlay hangs under the manager's own object, which ties its place in the hierarchy to
    // the manager.
    EXPECT_EQ(overlay->Parent(), &manager->gameObject());
}

} // namespace
