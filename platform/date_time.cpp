/*
 * Converts between a tick count and calendar fields, and between either and text. Parts pass
 * ValidParts and become ticks through a day count; ToCivil reverses that, and the date getters,
 * month arithmetic and formatting rest on it. ToString and ParseExact walk the same kind of
 * pattern, one run of equal characters at a time, once ExpandStandard has replaced a standard
 * format by its pattern. Parse tries a fixed list of patterns through ParseExact. Arithmetic that
 * leaves the calendar saturates, while TryCreate and the parsers answer nullopt.
 */
#include "platform/date_time.h"

#include <array>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <limits>

namespace platform {

namespace {

// Days of the year before each month. The 13th entry is the length of the year, so table[month] -
// table[month - 1] is a month's length even for December, and the month search in ToCivil stops at
// 12.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbrev[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days from 0001-01-01 to the given (valid) date.
int64_t DaysFromCivil(int year, int month, int day) {
  const auto& table = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  // Whole years before this one at 365 days, plus their leap days. For 1970-01-01, y is 1969:
  // 718685 + 492 - 19 + 4 = 719162 days, which is UnixEpochTicks in days.
  return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

// The day is tested after the year and month, since its limit depends on both. Second 60 is
// refused, so leap seconds cannot be represented.
bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

// The parts must have passed ValidParts: the month indexes a table without a further check.
int64_t TicksFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

// minDigits is a minimum, not a width to cut to: 5 with 2 digits gives "05", 2024 with 3 gives
// "2024".
void AppendPadded(std::string& out, int64_t value, int minDigits) {
  char buf[32];
  std::snprintf(buf, sizeof(buf), "%0*lld", minDigits, static_cast<long long>(value));
  out += buf;
}

// Length of the run of `c` starting at `i`.
size_t RunLength(std::string_view s, size_t i) {
  // Needs i < s.size(). The result is at least 1, so the pattern loops that step by it move on.
  size_t n = 1;
  while (i + n < s.size() && s[i + n] == s[i]) ++n;
  return n;
}

// The result points at a string literal or at the caller's own text, so nothing is allocated. An
// unknown single letter comes back unchanged and is then read as a custom pattern.
std::string_view ExpandStandard(std::string_view format) {
  if (format.empty()) return "MM/dd/yyyy HH:mm:ss";
  if (format.size() != 1) return format;
  switch (format[0]) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm': return "MMMM dd";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    // The Z is quoted text, so it is written whatever the kind is.
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'Y':
    case 'y': return "yyyy MMMM";
    default: return format;
  }
}

// Reads between minDigits and maxDigits decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& value) {
  // Takes digits greedily up to maxDigits, which is what separates fields that touch: "yyyyMMdd"
  // splits 20240315 into 4, 2 and 2 digits. On failure value is untouched but pos may have moved,
  // so callers must give up the match.
  size_t start = pos;
  int64_t v = 0;
  while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    v = v * 10 + (text[pos] - '0');
    ++pos;
  }
  if (pos - start < minDigits) return false;
  value = static_cast<int>(v);
  return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values, which a plain char above 127 can be; hence the
    // casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Matches one of `names` (case-insensitive) at `pos`; index or -1.
int ReadName(std::string_view text, size_t& pos, const char* const* names, int count) {
  for (int i = 0; i < count; ++i) {
    std::string_view name(names[i]);
    // pos must not be past the end, or the unsigned subtraction wraps. The first match wins, which
    // is unambiguous because no name in these tables begins another name of the same table.
    if (text.size() - pos >= name.size() && EqualsIgnoreCase(text.substr(pos, name.size()), name)) {
      pos += name.size();
      return i;
    }
  }
  return -1;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  bool valid = ValidParts(year, month, day, hour, minute, second, millisecond);
  assert(valid && "DateTime parts outside the calendar: use DateTime::TryCreate for untrusted input");
  ticks_ = valid ? TicksFromParts(year, month, day, hour, minute, second, millisecond) : 0;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  if (!ValidParts(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
  // Goes through the tick constructor, so bad input is turned away above without reaching the
  // assert of the parts constructor.
  return DateTime(TicksFromParts(year, month, day, hour, minute, second, millisecond), kind);
}

bool DateTime::IsLeapYear(int year) { return IsLeap(year); }

int DateTime::DaysInMonth(int year, int month) {
  // Also keeps both table indexes below in range.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  const auto& table = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

DateTime::Civil DateTime::ToCivil() const {
  // Walk the 400-, 100-, 4- and 1-year cycles of the Gregorian calendar.
  int64_t n = ticks_ / TimeSpan::TicksPerDay;
  // 146097 days make 400 years: 400 * 365 plus 97 leap days.
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  int64_t y100 = n / 36524;
  // The last century of a 400-year cycle has one day more than 36524, so the cycle's final day
  // would divide to 4. Day 146096 is capped to century 3 with 36524 days left, and ends as 31
  // December of year 400.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  int64_t y1 = n / 365;
  // The same cap for the leap day in a 4-year group: day 1460 divides to 4 but is the 366th day of
  // the fourth year.
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  const auto& table = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  // n is now the zero-based day of the year. In a leap year n = 59 stops at month 2, since 59 <
  // 60, and gives day 59 - 31 + 1 = 29.
  int month = 1;
  while (n >= table[month]) ++month;
  return {year, month, static_cast<int>(n - table[month - 1] + 1), static_cast<int>(n + 1)};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::DayOfYear() const { return ToCivil().dayOfYear; }

int DateTime::DateNumber() const {
  Civil c = ToCivil();
  return c.year * 10000 + c.month * 100 + c.day;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Saturate instead of overflowing int64 or leaving the calendar.
  if (ticks > 0 && ticks > MaxTicks - ticks_) return DateTime(MaxTicks, kind_);
  // Both tests compare against the room left instead of adding first. ticks_ lies in 0..MaxTicks,
  // so neither the subtraction nor the negation can overflow.
  if (ticks < 0 && ticks < -ticks_) return DateTime(0, kind_);
  return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMonths(int months) const {
  Civil c = ToCivil();
  // Months counted from year 0, so January of year 1 is 12 and January of year 10000 is the first
  // value too large. 2024-01-31 plus one month is 24289: year 2024, month 2, day capped to 29.
  int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
  if (index < 12) return DateTime(0, kind_);
  if (index >= 10000LL * 12) return DateTime(MaxTicks, kind_);
  int year = static_cast<int>(index / 12);
  int month = static_cast<int>(index % 12) + 1;
  int day = c.day;
  int dim = DaysInMonth(year, month);
  if (day > dim) day = dim;
  // The time of day is carried over unchanged.
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

int64_t DateTime::ToUnixTimeSeconds() const {
  int64_t t = ticks_ - UnixEpochTicks;
  int64_t s = t / TimeSpan::TicksPerSecond;
  // Division truncates toward zero, so an instant before 1970 with a partial second needs one
  // less: half a second before the epoch is -1, not 0.
  if (t % TimeSpan::TicksPerSecond < 0) --s;
  return s;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
  int64_t t = ticks_ - UnixEpochTicks;
  int64_t ms = t / TimeSpan::TicksPerMillisecond;
  if (t % TimeSpan::TicksPerMillisecond < 0) --ms;
  return ms;
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
  // Bounds the input so that the multiplication below cannot overflow; what still falls outside
  // the calendar is clamped by AddTicks.
  constexpr int64_t kLimit = MaxTicks / TimeSpan::TicksPerSecond;
  if (seconds > kLimit) return DateTime(MaxTicks, DateTimeKind::Utc);
  if (seconds < -kLimit) return DateTime(0, DateTimeKind::Utc);
  return DateTime(UnixEpochTicks, DateTimeKind::Utc).AddTicks(seconds * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
  constexpr int64_t kLimit = MaxTicks / TimeSpan::TicksPerMillisecond;
  if (milliseconds > kLimit) return DateTime(MaxTicks, DateTimeKind::Utc);
  if (milliseconds < -kLimit) return DateTime(0, DateTimeKind::Utc);
  return DateTime(UnixEpochTicks, DateTimeKind::Utc).AddTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

std::string DateTime::ToString(std::string_view format) const {
  format = ExpandStandard(format);
  Civil c = ToCivil();
  int hour = Hour();
  std::string out;
  // No step in the loop header: quotes, escapes and '%' set i themselves and continue, the other
  // cases advance by the run length at the bottom.
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    size_t len = RunLength(format, i);
    switch (ch) {
      case 'y':
        if (len <= 2) {
          // For 2005, "y" gives 5 and "yy" gives 05.
          AppendPadded(out, c.year % 100, static_cast<int>(len));
        } else {
          AppendPadded(out, c.year, static_cast<int>(len));
        }
        break;
      case 'M':
        if (len <= 2) AppendPadded(out, c.month, static_cast<int>(len));
        else out += len == 3 ? kMonthAbbrev[c.month - 1] : kMonthNames[c.month - 1];
        break;
      case 'd':
        if (len <= 2) AppendPadded(out, c.day, static_cast<int>(len));
        else out += len == 3 ? kDayAbbrev[static_cast<int>(DayOfWeek())] : kDayNames[static_cast<int>(DayOfWeek())];
        break;
      case 'H': AppendPadded(out, hour, len >= 2 ? 2 : 1); break;
      // Hour 0 shows as 12 and 13 as 1.
      case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, len >= 2 ? 2 : 1); break;
      case 'm': AppendPadded(out, Minute(), len >= 2 ? 2 : 1); break;
      case 's': AppendPadded(out, Second(), len >= 2 ? 2 : 1); break;
      case 'f':
      case 'F': {
        int digits = len > 7 ? 7 : static_cast<int>(len);
        int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
        // Cuts the seven-digit fraction down without rounding: 0.5678 s is 5678000 ticks, and "ff"
        // leaves 56.
        for (int k = digits; k < 7; ++k) fraction /= 10;
        std::string part;
        AppendPadded(part, fraction, digits);
        if (ch == 'F') {
          while (!part.empty() && part.back() == '0') part.pop_back();
          // With 'F' a fraction of zero vanishes together with the dot before it, so "ss.FFF" on a
          // whole second writes just the seconds.
          if (part.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += part;
        break;
      }
      case 't':
        out += len == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
        break;
      case 'K':
        if (kind_ == DateTimeKind::Utc) out += 'Z';
        break;
      case '\'':
      case '"': {
        size_t end = format.find(ch, i + 1);
        // An unclosed quote runs to the end of the pattern. Only the same quote character closes
        // it, so one kind can enclose the other.
        if (end == std::string_view::npos) end = format.size();
        out.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        continue;
      case '%':
        i += 1;  // "%d": a single-letter custom field, not a standard format
        continue;
      default:
        out.append(len, ch);
        break;
    }
    i += len;
  }
  return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeKind kind) {
  format = ExpandStandard(format);
  // Fields the pattern does not mention keep these values, so "HH:mm" alone gives a time on
  // 0001-01-01.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t fractionTicks = 0;
  int designator = -1;  // 0 AM, 1 PM
  bool twelveHour = false;
  size_t pos = 0;
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    size_t len = RunLength(format, i);
    bool ok = true;
    switch (ch) {
      case 'y':
        if (len <= 2) {
          ok = ReadDigits(text, pos, len, 2, year);
          if (ok) year += year < 30 ? 2000 : 1900;  // two-digit years: 00-29 are 20xx
        } else {
          ok = ReadDigits(text, pos, len, len, year);
        }
        break;
      case 'M':
        if (len <= 2) {
          ok = ReadDigits(text, pos, len, 2, month);
        } else {
          int m = ReadName(text, pos, len == 3 ? kMonthAbbrev : kMonthNames, 12);
          ok = m >= 0;
          month = m + 1;
        }
        break;
      case 'd':
        if (len <= 2) {
          ok = ReadDigits(text, pos, len, 2, day);
        } else {
          // The weekday name moves pos but sets no field.
          ok = ReadName(text, pos, len == 3 ? kDayAbbrev : kDayNames, 7) >= 0;
        }
        break;
      case 'H': ok = ReadDigits(text, pos, len >= 2 ? 2 : 1, 2, hour); break;
      case 'h':
        // The range is tested here because TryCreate would accept 0 or 13 as a 24-hour value.
        ok = ReadDigits(text, pos, len >= 2 ? 2 : 1, 2, hour) && hour >= 1 && hour <= 12;
        twelveHour = true;
        break;
      case 'm': ok = ReadDigits(text, pos, len >= 2 ? 2 : 1, 2, minute); break;
      case 's': ok = ReadDigits(text, pos, len >= 2 ? 2 : 1, 2, second); break;
      case 'f':
      case 'F': {
        size_t digits = len > 7 ? 7 : len;
        size_t start = pos;
        int value = 0;
        // 'f' demands exactly this many digits; 'F' accepts fewer, even none, which counts as
        // zero.
        ok = ReadDigits(text, pos, ch == 'f' ? digits : 0, digits, value);
        if (ok) {
          fractionTicks = value;
          // Scales to ticks by the digits actually read: "56" is multiplied by ten five times,
          // giving 5600000 ticks or 0.56 s.
          for (size_t k = pos - start; k < 7; ++k) fractionTicks *= 10;
        }
        break;
      }
      case 't':
        if (len == 1) {
          ok = pos < text.size() && (text[pos] == 'A' || text[pos] == 'P' || text[pos] == 'a' || text[pos] == 'p');
          if (ok) designator = (text[pos] == 'P' || text[pos] == 'p') ? 1 : 0;
          pos += ok ? 1 : 0;
        } else {
          static constexpr const char* kDesignators[2] = {"AM", "PM"};
          designator = ReadName(text, pos, kDesignators, 2);
          ok = designator >= 0;
        }
        break;
      case '\'':
      case '"': {
        size_t end = format.find(ch, i + 1);
        if (end == std::string_view::npos) end = format.size();
        std::string_view literal = format.substr(i + 1, end - i - 1);
        // substr throws when pos is past the end; that cannot happen here, because a failed match
        // returns before the next field is read.
        ok = text.substr(pos, literal.size()) == literal;
        pos += ok ? literal.size() : 0;
        if (!ok) return std::nullopt;
        i = end + 1;
        continue;
      }
      case '\\':
        if (i + 1 < format.size()) {
          ok = pos < text.size() && text[pos] == format[i + 1];
          if (!ok) return std::nullopt;
          ++pos;
        }
        i += 2;
        continue;
      case '%':
        i += 1;
        continue;
      default:
        for (size_t k = 0; k < len && ok; ++k) {
          ok = pos < text.size() && text[pos] == ch;
          ++pos;
        }
        break;
    }
    if (!ok) return std::nullopt;
    i += len;
  }
  // Leftover text is a mismatch. Parse depends on this: "3/5/2024 1:02:03 PM" fails its first form
  // at " PM" and goes on to the 12-hour one.
  if (pos != text.size()) return std::nullopt;
  if (twelveHour && designator >= 0) {
    // 12 AM becomes 0, 12 PM becomes 0 + 12 = 12, and 3 PM becomes 15.
    if (hour == 12) hour = 0;
    if (designator == 1) hour += 12;
  } else if (!twelveHour && designator == 1 && hour < 12) {
    // A 24-hour field beside PM is moved only below 12, so 15 stays 15.
    hour += 12;
  }
  // Turns away dates such as 31 April. The fraction is added afterwards as ticks, since the
  // millisecond argument would lose its last four digits.
  auto result = TryCreate(year, month, day, hour, minute, second, 0, kind);
  if (!result) return std::nullopt;
  return result->AddTicks(fractionTicks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  static constexpr const char* kForms[] = {
      "M/d/yyyy H:mm:ss",    "M/d/yyyy h:mm:ss tt",          "M/d/yyyy H:mm",
      "M/d/yyyy h:mm tt",    "M/d/yyyy",                     "yyyy-MM-dd HH:mm:ss",
      "yyyy-MM-dd'T'HH:mm:ss", "yyyy-MM-dd'T'HH:mm:ss.FFFFFFF", "yyyy-MM-dd HH:mm:ss.FFFFFFF",
      "yyyy-MM-dd",
  };
  for (const char* form : kForms) {
    if (auto parsed = ParseExact(text, form, kind)) return parsed;
  }
  // Tried last and with its own kind: the closing Z marks UTC, whatever kind the caller asked for.
  if (auto utc = ParseExact(text, "u", DateTimeKind::Utc)) return utc;
  return std::nullopt;
}

}  // namespace platform
