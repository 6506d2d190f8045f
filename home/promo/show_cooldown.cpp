/*
 * Answers from one stored time whether a popup may show again and how long it must still wait.
 * Both questions read through LastShow, which may also correct the stored value, so even a query
 * can write to the preferences. MarkShowTime starts a cooldown and Reset ends it.
 */
#include "home/promo/show_cooldown.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/calendar.h"
#include "platform/engine.h"
#include "platform/prefs.h"

namespace ShowCooldown {
namespace {

platform::DateTime UtcNow() { return platform::Engine::Current().Clock().UtcNow(); }

double ElapsedSeconds(platform::DateTime since) { return (UtcNow() - since).TotalSeconds(); }

}  // namespace

std::optional<platform::DateTime> LastShow(std::string_view key) {
    if (!platform::Prefs::HasKey(key)) return std::nullopt;
    const std::string text = platform::Prefs::GetString(key);
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, ticks);
    // Parsing stops at the first character that is not part of the number, so "123x" yields 123
    // with ptr short of the end; the ptr test rejects it. Too large a number sets error.
    if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
    // A time later than now was stored under a clock set ahead: it counts as now, and is stored
    // so, so the cooldown runs from here and never outlasts its length.
    const platform::DateTime stored(ticks, platform::DateTimeKind::Utc);
    const platform::DateTime kept = platform::calendar::ClampToNow(stored, UtcNow());
    if (kept != stored) platform::Prefs::SetString(key, std::to_string(kept.Ticks()));
    return kept;
}

bool CanShowAfterCooldown(std::string_view key, double minutes) {
    const std::optional<platform::DateTime> last = LastShow(key);
    // With minutes at 8, 479 seconds give about 7.98 and the answer is no; 480 give 8.0 and it is
    // yes.
    return !last || ElapsedSeconds(*last) / 60.0 >= minutes;
}

void MarkShowTime(std::string_view key) {
    platform::Prefs::SetString(key, std::to_string(UtcNow().Ticks()));
    platform::Prefs::Save();
}

double RemainingSeconds(std::string_view key, double minutes) {
    const std::optional<platform::DateTime> last = LastShow(key);
    if (!last) return 0.0;
    // With minutes at 8 and 100 seconds gone, 380 remain; after 480 the result stays at 0.
    return std::max(0.0, minutes * 60.0 - ElapsedSeconds(*last));
}

void Reset(std::string_view key) {
    platform::Prefs::DeleteKey(key);
    platform::Prefs::Save();
}

}  // namespace ShowCooldown
