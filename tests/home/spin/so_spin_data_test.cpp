// The spin wheel's table: the shipped one loads; a bad one is refused naming file, line and field.
#include "home/spin/so_spin_data.h"

#include <gtest/gtest.h>

#include <string>

// Loads the table from the source tree, so a bad edit to the shipped data fails here. Load takes
// the home folder, while Check takes the data folder above it.
TEST(SoSpinDataTest, TheShippedTableLoadsWithAWeightPerSlot) {
    auto spin = SO_SpinData::Load(std::string(CARDGAME_SOURCE_DIR) + "/data/home");
    ASSERT_TRUE(spin.ok()) << spin.error().message;
    // A new player's first spins land on slots 0 to 2, so three slots must exist.
    EXPECT_GE(spin->rewards.size(), 3u);
    // One slot index reads both lists, so their lengths must match.
    EXPECT_EQ(spin->rewards.size(), spin->rewardChances.size());
    EXPECT_GT(spin->spinTimeRefresh, 0);
    EXPECT_TRUE(SO_SpinData::Check(std::string(CARDGAME_SOURCE_DIR) + "/data").ok());
}

TEST(SoSpinDataTest, ABadTableIsRefusedWithItsLineAndField) {
    const std::string header = "type,icon,value,chance\n";
    const std::string good = "Gold,icon_gold,15,50\nGem,icon_gem,5,50\n";
    const std::string settings = "setting,value\nrefresh_seconds,60\n";
    struct Case {
        // An empty expected text means the row must load; otherwise it is a part of the error
        // message.
        std::string slots, settings, expected;
    };
    const Case cases[] = {
        {header + "Gold,icon_gold,15,50\nGem,icon_gem,5,50\n", settings, ""},
        {header + "Gold,icon_gold,15,50\nRemoveAd,icon_gem,1,50\n", settings, "spin_wheel.csv:3: field 'type'"},
        {header + "Gold,icon_gold,15,50\nGoldd,icon_gem,1,50\n", settings, "spin_wheel.csv:3: field 'type'"},
        {header + "Gold,icon_gold,fifteen,50\nGem,icon_gem,5,50\n", settings, "spin_wheel.csv:2: field 'value'"},
        {header + "Gold,icon_gold,0,50\nGem,icon_gem,5,50\n", settings, "spin_wheel.csv:2: field 'value'"},
        {header + "Gold,icon_gold,15,60\nGem,icon_gem,5,50\n", settings, "spin_wheel.csv:3: field 'chance'"},
        {header + "Gold,icon_gold,15,0\nGem,icon_gem,5,0\n", settings, "field 'chance': every weight is 0"},
        {header + "Gold,icon_gold,15,50\n", settings, "at least 2 slots"},
        {header + "Gold,,15,50\nGem,icon_gem,5,50\n", settings, "spin_wheel.csv:2: field 'icon'"},
        {header + good, "setting,value\n", "'refresh_seconds' is missing"},
        {header + good, "setting,value\nrefresh_seconds,0\n", "spin_settings.csv:2: field 'value'"},
        {header + good, "setting,value\nrefresh_minutes,5\n", "spin_settings.csv:2: field 'setting'"},
        {"", settings, "spin_wheel.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots + " / " + c.settings);
        auto loaded = SO_SpinData::LoadFromText(c.slots, c.settings, "data/home");
        if (c.expected.empty()) {
            EXPECT_TRUE(loaded.ok()) << loaded.error().message;
        } else {
            // Stops before error() is read from a result that loaded.
            ASSERT_FALSE(loaded.ok());
            EXPECT_NE(loaded.error().message.find(c.expected), std::string::npos) << loaded.error().message;
        }
    }
}
