// Tolm::Save::ReadStoredRecord: reads a record kept as JSON text under one stored-settings key
// (the card service's lists, the pending reward queue). A missing key gives none. A text that
// cannot be read is logged, kept under key + kUnreadableSuffix so it can still be recovered, and
// reads as a default record, so the player starts that list afresh instead of failing every start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace Tolm::Save {

inline constexpr const char* kUnreadableSuffix = "_unreadable";

template <class Record>
std::optional<Record> ReadStoredRecord(std::string_view key) {
    if (!platform::Prefs::HasKey(key)) return std::nullopt;
    const std::string text = platform::Prefs::GetString(key, "");
    platform::Result<Record> read = platform::FromJsonText<Record>(text);
    if (read) return std::move(*read);
    const std::string aside = std::string(key) + kUnreadableSuffix;
    platform::Log::Error("the stored list '" + std::string(key) + "' cannot be read and starts empty; its text is kept under '" +
                         aside + "': " + read.error().message);
    platform::Prefs::SetString(aside, text);
    return Record{};
}

}  // namespace Tolm::Save
