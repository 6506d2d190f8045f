/*
 * Turns the two CSV texts into one checked table. Load reads both files before parsing either, and
 * LoadFromText runs the slot reader and then the settings reader on the same local object. The
 * readers report bad data through the table's Fail calls; LoadFromText catches the resulting
 * exception and returns it as a Parse error, so callers get a whole configuration or an error.
 */
#include "home/spin/so_spin_data.h"

#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"

namespace {

constexpr int32_t kMaxAmount = 100000;
constexpr int32_t kMaxRefreshSeconds = 7 * 24 * 3600;

void ReadSlots(SO_SpinData& spin, std::string_view text, const std::filesystem::path& folder) {
    const CheckedCsvTable table((folder / SO_SpinData::kSlotsFile).string(), text, {"type", "icon", "value", "chance"});
    if (table.RowCount() < static_cast<size_t>(SO_SpinData::kMinSlots)) table.FailTable("type", "the wheel needs at least 2 slots");
    if (table.RowCount() > static_cast<size_t>(SO_SpinData::kMaxSlots)) table.FailTable("type", "the wheel has at most 12 slots");
    int32_t total = 0;
    for (size_t row = 0; row < table.RowCount(); ++row) {
        DataRes slot;
        slot.ResType = table.Enum<RewardType>(row, "type");
        if (!SO_SpinData::IsWheelReward(slot.ResType)) {
            table.Fail(row, "type", "'" + std::string(RewardKinds::Name(slot.ResType)) +
                                        "' is not a wheel reward (Gold, Gem, SpinTicket, a pack, a box or CardSpin)");
        }
        slot.ResIcon = table.Text(row, "icon");
        // Minimum and maximum are both 1 for a card slot, so any other amount fails; the dialog
        // gives one card there without reading the value.
        const int32_t amount = slot.ResType == RewardType::CardSpin ? table.Int(row, "value", 1, 1)
                                                                    : table.Int(row, "value", 1, kMaxAmount);
        slot.Value = std::to_string(amount);
        const int32_t chance = table.Int(row, "chance", 0, 100);
        total += chance;
        // Checked after each row so the message points at the row that crosses the limit: weights
        // 60, 30 and 20 fail on the third, at 110. A sum below 100 passes.
        if (total > 100) table.Fail(row, "chance", "the weights add up to more than 100");
        // Both lists grow together, so one index finds a slot's reward and its weight.
        spin.rewards.push_back(std::move(slot));
        spin.rewardChances.push_back(chance);
    }
    if (total == 0) table.FailTable("chance", "every weight is 0");
}

void ReadSettings(SO_SpinData& spin, std::string_view text, const std::filesystem::path& folder) {
    const CheckedCsvTable table((folder / SO_SpinData::kSettingsFile).string(), text, {"setting", "value"});
    // Records that the setting was seen, which catches both a second row and a file without any;
    // spinTimeRefresh can't tell, as it starts at 5.
    bool refresh = false;
    for (size_t row = 0; row < table.RowCount(); ++row) {
        const std::string name = table.Text(row, "setting");
        if (name != "refresh_seconds") table.Fail(row, "setting", "'" + name + "' is not a spin setting (refresh_seconds)");
        if (refresh) table.Fail(row, "setting", "'refresh_seconds' is given twice");
        refresh = true;
        spin.spinTimeRefresh = table.Int(row, "value", 1, kMaxRefreshSeconds);
    }
    if (!refresh) table.FailTable("setting", "'refresh_seconds' is missing");
}

}  // namespace

bool SO_SpinData::IsWheelReward(RewardType type) {
    return type == RewardType::Gold || type == RewardType::Gem || type == RewardType::SpinTicket ||
           type == RewardType::CardSpin || RewardKinds::PackRarity(type).has_value() ||
           RewardKinds::BoxRarity(type).has_value();
}

platform::Result<SO_SpinData> SO_SpinData::Load(const std::filesystem::path& folder) {
    platform::Result<std::string> slots = platform::AssetRoot::ReadText(folder / kSlotsFile);
    if (!slots) return slots.error();
    platform::Result<std::string> settings = platform::AssetRoot::ReadText(folder / kSettingsFile);
    if (!settings) return settings.error();
    return LoadFromText(*slots, *settings, folder);
}

// Runs the full load and drops the table, so the check can't accept what Load would refuse.
platform::Status SO_SpinData::Check(const std::filesystem::path& dataRoot) {
    platform::Result<SO_SpinData> loaded = Load(dataRoot / kFolder);
    if (!loaded) return loaded.error();
    return platform::Status::Ok();
}

platform::Result<SO_SpinData> SO_SpinData::LoadFromText(std::string_view slotsText, std::string_view settingsText,
                                                        const std::filesystem::path& folder) {
    try {
        SO_SpinData spin;
        ReadSlots(spin, slotsText, folder);
        ReadSettings(spin, settingsText, folder);
        return spin;
    } catch (const CheckedCsvTable::Failure& failure) {
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
}
