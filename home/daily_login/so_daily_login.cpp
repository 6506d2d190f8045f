/*
 * Turns the calendar's CSV text into rows, or into a single error. Load reads the file and passes
 * its text to LoadFromText, which checks each cell through CheckedCsvTable; Check takes the same
 * path and drops the rows. A bad cell raises the table's failure, which is caught here and
 * returned as a Parse error.
 */
#include "home/daily_login/so_daily_login.h"

#include <string>

#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"

platform::Result<SO_DailyLogin> SO_DailyLogin::Load(const std::filesystem::path& folder) {
    platform::Result<std::string> text = platform::AssetRoot::ReadText(folder / kFile);
    if (!text) return text.error();
    return LoadFromText(*text, folder);
}

platform::Status SO_DailyLogin::Check(const std::filesystem::path& dataRoot) {
    platform::Result<SO_DailyLogin> loaded = Load(dataRoot / kFolder);
    if (!loaded) return loaded.error();
    return platform::Status::Ok();
}

bool SO_DailyLogin::IsGrantable(RewardType type) {
    // The reward popup grants gems, gold, tickets, packs and boxes when it closes, and the
    // calendar unlocks card days itself; anything else would show on the popup and pay nothing.
    return type == RewardType::Gem || type == RewardType::Gold || type == RewardType::SpinTicket ||
           RewardKinds::PackRarity(type) || RewardKinds::CardRarity(type) || RewardKinds::BoxRarity(type);
}

platform::Result<SO_DailyLogin> SO_DailyLogin::LoadFromText(std::string_view text, const std::filesystem::path& folder) {
    try {
        // The loop below looks its cells up by these column names, so a renamed column must change
        // in both places.
        const CheckedCsvTable table((folder / kFile).string(), text, {"day", "icon", "reward", "quantity"});
        if (table.RowCount() == 0) table.FailTable("day", "no days");
        if (table.RowCount() > static_cast<size_t>(kMaxDays)) {
            // kMaxDays is used as a 0-based row here, so the message points at the first surplus
            // row, the 367th.
            table.Fail(kMaxDays, "day", "more than " + std::to_string(kMaxDays) + " days");
        }
        std::vector<DailyLoginData> rows;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            DailyLoginData day;
            // The range is checked first, then the position: the row at index 2 must say 3, so a
            // repeated 2 or a skip to 4 fails.
            day.Day = table.Int(row, "day", 1, kMaxDays);
            // Claims and the tiles find a day by its position, so the numbers must run 1, 2, 3...
            if (day.Day != static_cast<int32_t>(row) + 1) {
                table.Fail(row, "day", "is " + std::to_string(day.Day) + ", expected " + std::to_string(row + 1));
            }
            day.IconReward = table.Text(row, "icon");
            day.TypeReward = table.Enum<RewardType>(row, "reward");
            if (!IsGrantable(day.TypeReward)) {
                table.Fail(row, "reward",
                           "'" + std::string(RewardKinds::Name(day.TypeReward)) +
                               "' is not paid by the calendar (Gem, Gold, SpinTicket, a pack, card or box kind)");
            }
            day.QuantityReward = table.Int(row, "quantity", 1, kMaxQuantity);
            rows.push_back(std::move(day));
        }
        return SO_DailyLogin(std::move(rows));
    } catch (const CheckedCsvTable::Failure& failure) {
        // Only the table's own failure type is converted; other exceptions pass through to the
        // caller.
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
}

const DailyLoginData* SO_DailyLogin::Row(int32_t index) const {
    // The sign is tested before the cast, since a negative index would turn into a huge one. The
    // returned pointer refers into this table's vector and must not outlive it.
    if (index < 0 || index >= DayCount()) return nullptr;
    return &_dailyLoginDataList[static_cast<size_t>(index)];
}
