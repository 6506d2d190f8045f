// Tolm::Save::ReadStoredRecord: reads a record kept as JSON text under one stored-settings key
// (the card service's lists, the pending reward queue). A missing key gives none. A text that cannot be read (bad JSON, a number
// beyond range, nesting too deep, a field of the wrong type, or above kMaxStoredTextBytes) is
// logged, kept aside so it can still be recovered, and reads as a default record, so the player
// starts that list afresh instead of failing every start. The first such text is kept under
// key + kUnreadableSuffix, later different ones under key + kUnreadableSuffix + "_2", "_3"...:
// a kept copy is never overwritten, and the same text is kept once however often it is read.
//
// The card service's lists also drop items out of range: cards/internal/stored_record.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace Tolm::Save {

inline constexpr const char* kUnreadableSuffix = "_unreadable";
// No stored list comes near this (the whole catalogue as a collection is a few tens of KB); a
// bigger text is damage, not data, and is not parsed.
inline constexpr std::size_t kMaxStoredTextBytes = 8u * 1024u * 1024u;

// Keeps `text` aside for `key` (see the header comment) and returns the key it is kept under.
inline std::string KeepUnreadableText(std::string_view key, const std::string& text) {
    const std::string base = std::string(key) + kUnreadableSuffix;
    for (int n = 1;; ++n) {
        const std::string aside = n == 1 ? base : base + "_" + std::to_string(n);
        if (!platform::Prefs::HasKey(aside)) {
            platform::Prefs::SetString(aside, text);
            return aside;
        }
        if (platform::Prefs::GetString(aside, "") == text) return aside;  // already kept
    }
}

// `unreadable`, when given, is set to whether the text could not be read.
template <class Record>
std::optional<Record> ReadStoredRecord(std::string_view key, bool* unreadable = nullptr) {
    if (unreadable) *unreadable = false;
    if (!platform::Prefs::HasKey(key)) return std::nullopt;
    const std::string text = platform::Prefs::GetString(key, "");
    platform::Result<Record> read =
        text.size() > kMaxStoredTextBytes
            ? platform::Result<Record>(platform::Error{platform::ErrorCode::Parse,
                                                       "the text holds " + std::to_string(text.size()) +
                                                           " bytes, more than a stored list can"})
            : platform::FromJsonText<Record>(text);
    if (read) return std::move(*read);
    if (unreadable) *unreadable = true;
    const std::string aside = KeepUnreadableText(key, text);
    platform::Log::Error("the stored list '" + std::string(key) + "' cannot be read and starts empty; its text is kept under '" +
                         aside + "': " + read.error().message.substr(0, 200));
    return Record{};
}

}  // namespace Tolm::Save
