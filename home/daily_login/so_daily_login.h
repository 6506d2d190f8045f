// SO_DailyLogin: the login calendar's table: one row per calendar day, in calendar order, read
// from data/home/daily_login.csv.
//
//   platform::Result<SO_DailyLogin> table = SO_DailyLogin::Load(dataRoot / "home");
//   for (const DailyLoginData& day : table->DailyLoginDataList()) ...
//
// daily_login.csv: day,icon,reward,quantity. `day` counts from 1 and must equal the row's position
// (so row i is day i + 1); `icon` is a sprite name; `reward` is a RewardType name the reward popup
// or the calendar itself grants (Gem, Gold, SpinTicket, PackCommon..PackUltimate,
// CardCommon..CardUltimate, BoxCommon..BoxUltimate); `quantity` is 1 or more (gold in stored
// units). A missing or empty file or a bad cell fails the load with one message naming file, line
// and field; nothing is half-read.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "home/daily_login/daily_login_data.h"
#include "platform/result.h"

class SO_DailyLogin {
public:
    static constexpr const char* kFolder = "home";
    static constexpr const char* kFile = "daily_login.csv";
    // Most days a table may hold, and the largest amount of one day.
    static constexpr int32_t kMaxDays = 366;
    static constexpr int32_t kMaxQuantity = 1000000;

    SO_DailyLogin() = default;
    explicit SO_DailyLogin(std::vector<DailyLoginData> rows) : _dailyLoginDataList(std::move(rows)) {}

    [[nodiscard]] static platform::Result<SO_DailyLogin> Load(const std::filesystem::path& folder);
    // The same from text; `folder` only names the file in messages.
    [[nodiscard]] static platform::Result<SO_DailyLogin> LoadFromText(std::string_view text,
                                                                     const std::filesystem::path& folder);
    // The data check: Ok when Load of `dataRoot`/home would succeed.
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& dataRoot);

    // Whether the calendar can pay `type` (the kinds listed above).
    static bool IsGrantable(RewardType type);

    const std::vector<DailyLoginData>& DailyLoginDataList() const { return _dailyLoginDataList; }
    int32_t DayCount() const { return static_cast<int32_t>(_dailyLoginDataList.size()); }
    // The row of 0-based day `index`, or null outside the table.
    const DailyLoginData* Row(int32_t index) const;

private:
    std::vector<DailyLoginData> _dailyLoginDataList;
};
