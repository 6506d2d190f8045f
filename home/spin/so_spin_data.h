// SO_SpinData: the spin wheel's configuration: its slots in wheel order (what each gives, its
// picture and its weight) and the period of the free-spin countdown. Read from data/home/ at
// start-up, checked, and read-only after; the player-data store holds it (DataManager::soSpinData).
//
//   platform::Result<SO_SpinData> spin = SO_SpinData::Load(dataRoot / "home");
//   const DataRes& slot = spin->rewards[2];      // slot 2: kind, icon, amount text
//
// spin_wheel.csv: type,icon,value,chance: one row per slot, in wheel order (2 to 12 slots).
//   `type` is a RewardType name the wheel can hand out: Gold, Gem, SpinTicket, a pack
//   (PackCommon..PackUltimate), a box (BoxCommon..BoxUltimate), or CardSpin (a card of a rolled
//   Rare pack). The popup grants the others on closing only for these, so no other kind is allowed.
//   `value` is the amount, a whole number 1..100000 (CardSpin: 1). `icon` is an icon-table name.
//   `chance` is the weight in percent points, 0..100; the weights add up to 1..100.
// spin_settings.csv: setting,value: `refresh_seconds` (1..604800), the free spin's countdown.
// Any problem fails the load with one message naming the file, the line and the field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "home/rewards/reward_type.h"
#include "platform/result.h"

// One wheel slot's reward (the value record of the configuration asset).
struct DataRes {
    RewardType ResType = RewardType::Gold;
    std::string ResIcon;
    std::string Value;  // the amount in decimal
};

class SO_SpinData {
public:
    static constexpr const char* kFolder = "home";
    static constexpr const char* kSlotsFile = "spin_wheel.csv";
    static constexpr const char* kSettingsFile = "spin_settings.csv";
    static constexpr int kMinSlots = 2;
    static constexpr int kMaxSlots = 12;

    std::vector<DataRes> rewards;
    // Seconds of the free-spin countdown.
    int32_t spinTimeRefresh = 5;
    // Weight of each slot in percent points, one per entry of `rewards`.
    std::vector<int32_t> rewardChances;

    [[nodiscard]] static platform::Result<SO_SpinData> Load(const std::filesystem::path& folder);
    [[nodiscard]] static platform::Result<SO_SpinData> LoadFromText(std::string_view slotsText, std::string_view settingsText,
                                                                   const std::filesystem::path& folder);
    // The data check: Ok when Load of `dataRoot`/home would succeed.
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& dataRoot);

    // Whether the wheel may hand out `type` (see the file block).
    static bool IsWheelReward(RewardType type);
};
