// The profile's level rule and its stored values: the need per level, level-ups in one grant,
// grants that change nothing, the avatar, and the old/current pairs of the value holders.
#include "home/profile/player_profile_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "home/profile/player_profile_system.h"
#include "platform/engine.h"
#include "platform/prefs.h"

namespace {

// Levels 1, 2 and 10 lie on a straight line, 40 plus 8 for each level above the first: level 10
// needs 40 + 72 = 112. Levels 10 and 11 together pin the point where the steeper rule takes over.
TEST(ExpNeededForLevelTest, FollowsTheQuadraticAboveLevelTen) {
    struct Case { int level, need; };
    for (const Case c : {Case{1, 40}, Case{2, 48}, Case{10, 112}, Case{11, 126}, Case{20, 792}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ExpNeededForLevel(c.level), c.need);
    }
}

// Collects the levels announced by the level-changed event. That event is static and shared by all
// profiles, so every profile a test creates reports into the same list.
class PlayerProfileDataTest : public ::testing::Test {
protected:
    PlayerProfileDataTest() {
        PlayerProfileData::_onPlayerLevelChanged.Add(Tolm::Delegate<int>([this](int level) { levels.push_back(level); }));
    }
    // The delegate captures this fixture, so it must be removed before the fixture goes. A later
    // level-up would otherwise call into a destroyed object.
    ~PlayerProfileDataTest() override { PlayerProfileData::_onPlayerLevelChanged.RemoveAll(); }

    platform::Engine engine;
    std::vector<int> levels;
};

TEST_F(PlayerProfileDataTest, ANewPlayerIsLevelOneWithAnEmptyBarAndAvatarZero) {
    PlayerProfileSystem* system = PlayerProfileSystem::Instance();
    const PlayerProfileData& profile = system->GetPlayerProfileData();
    EXPECT_EQ(profile.CurrentLevel(), 1);
    EXPECT_EQ(profile.CurrentExp(), 0);
    EXPECT_FLOAT_EQ(profile.ExpProgress01(), 0.0f);
    EXPECT_EQ(profile.AvatarId(), 0);
    EXPECT_EQ(profile.ExpRemainingToNextLevel(), 40);
}

TEST_F(PlayerProfileDataTest, OneGrantCanGainSeveralLevelsAndKeepsTheRest) {
    PlayerProfileData exact;
    exact.Load();
    // A grant equal to the need is enough for the level and leaves nothing over.
    EXPECT_TRUE(exact.AddExp(40));
    EXPECT_EQ(exact.CurrentLevel(), 2);
    EXPECT_EQ(exact.CurrentExp(), 0);

    // The first profile has already stored level 2 and announced it. Both the stored values and
    // the list are cleared so that the next profile starts as a new player.
    platform::Prefs::DeleteAll();
    levels.clear();
    PlayerProfileData profile;
    profile.Load();
    EXPECT_TRUE(profile.AddExp(100));
    EXPECT_EQ(profile.CurrentLevel(), 3);
    EXPECT_EQ(profile.CurrentExp(), 12);
    // AddExp announces each level it passes, in order, and not just the last one.
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
    EXPECT_EQ(platform::Prefs::GetInt("PlayerLevel_current"), 3);
    // The old value is the one before the last step, 2, and not the level 1 at which the grant
    // began.
    EXPECT_EQ(platform::Prefs::GetInt("PlayerLevel_old"), 2);
    EXPECT_EQ(platform::Prefs::GetInt("PlayerExp_current"), 12);

    PlayerProfileData reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(reloaded.ExpProgress01(), 12.0f / 56.0f);
}

TEST_F(PlayerProfileDataTest, AGrantOfZeroOrLessChangesNothing) {
    PlayerProfileData profile;
    profile.Load();
    EXPECT_FALSE(profile.AddExp(0));
    EXPECT_FALSE(profile.AddExp(-5));
    // A refused grant must not write to storage either, so the key does not exist yet.
    EXPECT_FALSE(platform::Prefs::HasKey("PlayerExp_current"));
    // 39 is one short of the first need. The false result means that no level was gained.
    EXPECT_FALSE(profile.AddExp(39));
    EXPECT_EQ(profile.CurrentLevel(), 1);
    profile.AddLevel(0);
    EXPECT_TRUE(levels.empty());
    profile.AddLevel(2);
    EXPECT_EQ(profile.CurrentLevel(), 3);
    // AddLevel jumps from 1 to 3 and announces only the level reached, unlike AddExp, which
    // reports 2 and then 3.
    EXPECT_EQ(levels, (std::vector<int>{3}));
}

TEST_F(PlayerProfileDataTest, AStoredLevelBelowOneReadsAsOne) {
    // The bad value is written straight to storage, so that Load is what has to correct it.
    platform::Prefs::SetInt("PlayerLevel_current", -4);
    PlayerProfileData profile;
    profile.Load();
    EXPECT_EQ(profile.CurrentLevel(), 1);
}

TEST_F(PlayerProfileDataTest, AvatarAndNameAreStored) {
    PlayerProfileData profile;
    profile.Load();
    profile.ChangeAvatar(7);
    profile.ChangePlayerName("Mira");
    EXPECT_EQ(platform::Prefs::GetInt("AvatarId"), 7);
    EXPECT_EQ(platform::Prefs::GetString("PlayerName"), "Mira");
    PlayerProfileData reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.AvatarId(), 7);
}

TEST(ProfileValueTest, HoldersKeepTheValueBeforeTheLastRealChange) {
    ProfileInt number;
    number.Value(3);
    // Setting the same value again must not shift the pair, or the old value would become 3 and
    // the change from 0 would be lost.
    number.Value(3);
    EXPECT_EQ(number.OldValue(), 0);
    EXPECT_TRUE(number.HasChanged());

    ProfileFloat ratio;
    ratio.Value(1.0f);
    ratio.Value(1.0f + 1e-8f);  // approximately equal: ignored
    EXPECT_EQ(ratio.OldValue(), 0.0f);
    ratio.Value(1.5f);
    // The old value is the 1.0 from the first set; only a real change moves the current value into
    // the old one.
    EXPECT_EQ(ratio.OldValue(), 1.0f);
    EXPECT_EQ(ratio.CurrentValue(), 1.5f);
}

}  // namespace
