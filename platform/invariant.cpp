/*
 * Writes numbers as text and reads them back with a fixed point, comma and minus sign, without
 * consulting a locale. Formatting mostly turns a value into a Digits record; ParseStandard then
 * decides between a one-letter format with an optional precision, which FormatDigits hands to a
 * writer, and a custom pattern, which FormatCustom walks twice. Rounding to a format works on the
 * decimal digits, so reals, integers and long integer text share the writers. Parsing goes the
 * other way and answers nullopt for text it can't take whole. FormatList uses both: it parses an
 * item's index and width, then formats the argument named.
 */
#include "platform/invariant.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

namespace {

// ---- Decimal digits -------------------------------------------------------------------------
// A number as its significant decimal digits: value = 0.d1 d2 d3 ... x 10^exp. No leading or
// trailing zeros in `d`; zero is the empty string.
struct Digits {
  // The sign stays set even when the digits are zero or round to zero; Sign decides later whether
  // to print it.
  bool negative = false;
  std::string d;
  // For example, 1200 is "12" with exp 4, and 0.05 is "5" with exp -1.
  int exp = 0;
  bool IsZero() const { return d.empty(); }
};

void TrimTrailingZeros(Digits& x) {
  while (!x.d.empty() && x.d.back() == '0') x.d.pop_back();
  // Zero keeps exp 0, so IntegerDigits yields nothing for it instead of a run of zeros.
  if (x.d.empty()) x.exp = 0;
}

// Parses to_chars' scientific output "d.ddde+XX".
Digits FromScientific(const char* begin, const char* end, bool negative) {
  Digits x;
  x.negative = negative;
  const char* p = begin;
  for (; p < end && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') x.d.push_back(*p);
  }
  int e = 0;
  // from_chars takes a leading minus but not a plus, so the plus is stepped over.
  if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, e);
  size_t lead = x.d.find_first_not_of('0');
  if (lead == std::string::npos) return Digits{negative, "", 0};
  x.d.erase(0, lead);
  // The text has one digit before its point while Digits has none, so the exponent grows by one:
  // "1.5e+02" becomes "15" with exp 3.
  x.exp = e + 1;
  TrimTrailingZeros(x);
  return x;
}

template <class F>
Digits FromFloating(F v, int significant) {
  char buf[64];
  bool negative = std::signbit(v);
  F magnitude = std::fabs(v);
  // Without a precision, to_chars writes the shortest digits that read back as the same value;
  // with one, it counts digits after the point, hence one less than the significant digits.
  auto r = significant <= 0 ? std::to_chars(buf, buf + sizeof(buf), magnitude, std::chars_format::scientific)
                            : std::to_chars(buf, buf + sizeof(buf), magnitude, std::chars_format::scientific,
                                            significant - 1);
  return FromScientific(buf, r.ptr, negative);
}

Digits FromInteger(bool negative, uint64_t magnitude) {
  Digits x;
  x.negative = negative;
  if (magnitude == 0) return x;
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof(buf), magnitude);
  x.d.assign(buf, r.ptr);
  // Taken before the zeros are trimmed, since the length holds the magnitude: 1200 gives exp 4 and
  // only then becomes "12".
  x.exp = static_cast<int>(x.d.size());
  TrimTrailingZeros(x);
  return x;
}

// Keeps the first `keep` significant digits, rounding half away from zero.
void RoundToDigitCount(Digits& x, int keep) {
  if (x.IsZero()) return;
  // When rounding to decimals, the value is below a tenth of the last kept place here, so it can't
  // round up: 0.06 at no decimals has keep -1 and becomes zero.
  if (keep < 0) {
    x.d.clear();
    x.exp = 0;
    return;
  }
  if (static_cast<size_t>(keep) >= x.d.size()) return;
  bool up = x.d[static_cast<size_t>(keep)] >= '5';
  x.d.resize(static_cast<size_t>(keep));
  if (up) {
    // The carry runs left through nines. 9.96 to one decimal keeps "99", turns it into "00", gains
    // a leading 1 and a higher exp, and ends as "1" with exp 2, which is 10. With nothing kept,
    // 0.6 becomes 1 the same way.
    int i = keep - 1;
    while (i >= 0 && x.d[static_cast<size_t>(i)] == '9') {
      x.d[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      x.d.insert(x.d.begin(), '1');
      ++x.exp;
    } else {
      ++x.d[static_cast<size_t>(i)];
    }
  }
  TrimTrailingZeros(x);
}

// exp counts the digits before the point, so 12.345 to two decimals keeps 2 + 2 digits and gives
// 12.35.
void RoundToDecimals(Digits& x, int decimals) { RoundToDigitCount(x, x.exp + decimals); }

std::string IntegerDigits(const Digits& x) {
  if (x.exp <= 0) return "";
  std::string s = x.d.substr(0, std::min(x.d.size(), static_cast<size_t>(x.exp)));
  // Zeros trimmed earlier come back here: "12" with exp 4 gives "1200". Values below 1 gave empty
  // text above, and callers put in their own zero where they want one.
  if (static_cast<size_t>(x.exp) > x.d.size()) s.append(static_cast<size_t>(x.exp) - x.d.size(), '0');
  return s;
}

// Digit at position `i` after the decimal point (0 = tenths).
char FractionDigit(const Digits& x, int i) {
  // For 0.05, stored as "5" with exp -1, position 0 falls before the digits and reads as 0, and
  // position 1 gives the 5.
  int index = x.exp + i;
  return index >= 0 && static_cast<size_t>(index) < x.d.size() ? x.d[static_cast<size_t>(index)] : '0';
}

std::string Group(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits is left: in 1234567 that is before the 2 and
    // the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string Sign(const Digits& x) { return x.negative && !x.IsZero() ? "-" : ""; }

std::string FormatFixed(Digits x, int decimals, bool group) {
  // Rounding comes before Sign is asked, so -0.001 with two decimals prints as 0.00 without a
  // minus.
  RoundToDecimals(x, decimals);
  std::string integer = IntegerDigits(x);
  if (integer.empty()) integer = "0";
  std::string out = Sign(x) + (group ? Group(integer) : integer);
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) out.push_back(FractionDigit(x, i));
  }
  return out;
}

std::string ExponentText(int e, char expChar, int minDigits) {
  std::string digits = std::to_string(e < 0 ? -e : e);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return std::string(1, expChar) + (e < 0 ? "-" : "+") + digits;
}

std::string FormatScientific(Digits x, int decimals, char expChar) {
  // One digit stands before the point, so 1234.5 with two decimals keeps three digits and prints
  // 1.23E+003.
  RoundToDigitCount(x, decimals + 1);
  std::string out = Sign(x);
  out.push_back(x.IsZero() ? '0' : x.d[0]);
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 1; i <= decimals; ++i) out.push_back(static_cast<size_t>(i) < x.d.size() ? x.d[static_cast<size_t>(i)] : '0');
  }
  return out + ExponentText(x.IsZero() ? 0 : x.exp - 1, expChar, 3);
}

std::string FormatGeneral(Digits x, int precision, char expChar) {
  RoundToDigitCount(x, precision);
  if (x.IsZero()) return "0";
  int e = x.exp - 1;  // power of ten of the first digit
  std::string out = Sign(x);
  // Plain notation runs from 0.0001 up to numbers with as many whole digits as the precision:
  // 0.0001 has e -4 and stays plain, 0.00001 has e -5 and prints as 1E-05.
  if (e > -5 && e < precision) {
    std::string integer = IntegerDigits(x);
    out += integer.empty() ? "0" : integer;
    int fractionDigits = static_cast<int>(x.d.size()) - x.exp;
    if (fractionDigits > 0) {
      out.push_back('.');
      for (int i = 0; i < fractionDigits; ++i) out.push_back(FractionDigit(x, i));
    }
    return out;
  }
  out.push_back(x.d[0]);
  if (x.d.size() > 1) out += "." + x.d.substr(1);
  return out + ExponentText(e, expChar, 2);
}

// ---- Custom patterns ------------------------------------------------------------------------

std::string FormatCustom(Digits x, std::string_view format) {
  // Pass 1: where the placeholders are, and what the commas and percents mean.
  int digitCount = 0;   // placeholders seen
  int decimalPos = -1;  // placeholders before the decimal point
  int firstZero = std::numeric_limits<int>::max();
  int lastZero = 0;  // one past the last '0'
  int scaleAdjust = 0;
  int thousandPos = -1;
  int thousandCount = 0;
  bool grouping = false;
  for (size_t i = 0; i < format.size(); ++i) {
    char ch = format[i];
    switch (ch) {
      case '#': ++digitCount; break;
      case '0':
        if (firstZero == std::numeric_limits<int>::max()) firstZero = digitCount;
        ++digitCount;
        lastZero = digitCount;
        break;
      case '.':
        if (decimalPos < 0) decimalPos = digitCount;
        break;
      case ',':
        // A comma counts only after a placeholder and before the point. Commas side by side at one
        // place are counted together; a second place means the earlier one was for grouping, so
        // "#,##0,," groups and also divides by a million.
        if (digitCount > 0 && decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == digitCount) {
              ++thousandCount;
              break;
            }
            grouping = true;
          }
          thousandPos = digitCount;
          thousandCount = 1;
        }
        break;
      case '%': scaleAdjust += 2; break;
      case '\'':
      case '"': {
        size_t end = format.find(ch, i + 1);
        // An unclosed quote runs to the end of the pattern, here and in the second pass.
        i = end == std::string_view::npos ? format.size() : end;
        break;
      }
      case '\\': ++i; break;
      default: break;
    }
  }
  if (decimalPos < 0) decimalPos = digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == decimalPos) {
      scaleAdjust -= thousandCount * 3;  // commas right before the point divide by 1000 each
    } else {
      grouping = true;
    }
  }
  if (!x.IsZero()) x.exp += scaleAdjust;
  int decimalsAllowed = digitCount - decimalPos;
  // Scaling must come first: 1260 with "0,.0" becomes 1.26 and then rounds to 1.3.
  RoundToDecimals(x, decimalsAllowed);

  // A zero makes the placeholders between it and the point required too: "0##" prints 5 as 005,
  // and "0.0##" needs one decimal but allows three.
  int requiredInteger = firstZero < decimalPos ? decimalPos - firstZero : 0;
  int requiredFraction = lastZero > decimalPos ? lastZero - decimalPos : 0;
  std::string integer = IntegerDigits(x);
  if (static_cast<int>(integer.size()) < requiredInteger) {
    integer.insert(0, static_cast<size_t>(requiredInteger) - integer.size(), '0');
  }
  int shownFraction = requiredFraction;
  // Optional decimals show only up to the last one that isn't zero: 1.25 with "0.0##" shows two of
  // the three.
  for (int i = decimalsAllowed - 1; i >= shownFraction; --i) {
    if (FractionDigit(x, i) != '0') {
      shownFraction = i + 1;
      break;
    }
  }

  // Pass 2: write. Integer digits map right-aligned onto the integer placeholders; extra
  // leading digits go out at the first one.
  std::string out = Sign(x);
  const int integerSize = static_cast<int>(integer.size());
  int placeholder = 0;  // index of the next placeholder
  auto emitIntegerDigit = [&](int fromRight) {
    if (fromRight >= integerSize) return;
    out.push_back(integer[static_cast<size_t>(integerSize - 1 - fromRight)]);
    // The comma follows a digit that still has a multiple of three after it, so 1234 gets one
    // after the 1.
    if (grouping && fromRight > 0 && fromRight % 3 == 0) out.push_back(',');
  };
  // A pattern without integer placeholders (".0#") still shows a whole part that is not zero,
  // where its number starts.
  bool integerEmitted = decimalPos > 0;
  bool pointEmitted = false;
  auto emitBareInteger = [&] {
    if (!integerEmitted) out += integer;
    integerEmitted = true;
  };
  for (size_t i = 0; i < format.size(); ++i) {
    char ch = format[i];
    switch (ch) {
      case '#':
      case '0':
        emitBareInteger();
        if (placeholder < decimalPos) {
          int fromRight = decimalPos - 1 - placeholder;
          // Digits the pattern has no room for go out here: 12345 with "00" writes 1, 2 and 3 at
          // the first placeholder, then 4 and 5 at their own.
          if (placeholder == 0) {
            for (int k = integerSize - 1; k > fromRight; --k) emitIntegerDigit(k);
          }
          emitIntegerDigit(fromRight);
        } else {
          int f = placeholder - decimalPos;
          if (f < shownFraction) out.push_back(FractionDigit(x, f));
        }
        ++placeholder;
        break;
      case '.':
        emitBareInteger();
        // The point waits until a decimal will be shown, so 3 with "0.##" prints as 3.
        if (placeholder == decimalPos && shownFraction > 0 && !pointEmitted) {
          out.push_back('.');
          pointEmitted = true;
        }
        break;
      case ',': break;
      case '\'':
      case '"': {
        size_t end = format.find(ch, i + 1);
        if (end == std::string_view::npos) end = format.size();
        out.append(format.substr(i + 1, end - i - 1));
        i = end;
        break;
      }
      case '\\':
        if (i + 1 < format.size()) out.push_back(format[++i]);
        break;
      default: out.push_back(ch); break;
    }
  }
  return out;
}

// ---- Standard format dispatch ---------------------------------------------------------------

struct Standard {
  char letter = 0;
  int precision = -1;  // -1: not given
};

// A letter followed by up to two digits; nullopt for a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
  if (format.empty()) return Standard{'G', -1};
  char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  if (format.size() > 3) return std::nullopt;
  int precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (size_t i = 1; i < format.size(); ++i) {
      if (format[i] < '0' || format[i] > '9') return std::nullopt;
      precision = precision * 10 + (format[i] - '0');
    }
  }
  switch (c) {
    case 'F': case 'f': case 'N': case 'n': case 'E': case 'e': case 'G': case 'g':
    case 'P': case 'p': case 'R': case 'r': case 'D': case 'd': case 'X': case 'x':
      return Standard{c, precision};
    // Other letters make the text a custom pattern, so a format of "m" prints as that letter
    // instead of the number.
    default:
      return std::nullopt;
  }
}

// `digits` holds the value at `defaultPrecision` significant digits; `exact` says whether those
// digits are the whole value (integers) so general formats never switch to an exponent early.
std::string FormatDigits(const Digits& digits, const Standard& s, int defaultPrecision, bool exact) {
  switch (s.letter) {
    case 'F': case 'f': return FormatFixed(digits, s.precision < 0 ? 2 : s.precision, false);
    case 'N': case 'n': return FormatFixed(digits, s.precision < 0 ? 2 : s.precision, true);
    case 'E': case 'e': return FormatScientific(digits, s.precision < 0 ? 6 : s.precision, s.letter);
    case 'P': case 'p': {
      Digits scaled = digits;
      // Adding 2 to exp multiplies by 100 without touching the digits, so 0.256 prints as 25.60 %.
      if (!scaled.IsZero()) scaled.exp += 2;
      return FormatFixed(scaled, s.precision < 0 ? 2 : s.precision, true) + " %";
    }
    default: {  // G, R and the integer-only letters used on reals
      char expChar = (s.letter == 'g' || s.letter == 'r') ? 'e' : 'E';
      int precision = s.precision > 0 ? s.precision : defaultPrecision;
      // Trimmed zeros make the digits shorter than the number, so the precision gets room to
      // spare: 10000000000000000000 has e 19, which the default of 19 would print with an
      // exponent.
      if (exact && s.precision <= 0) precision = std::max(precision, static_cast<int>(digits.d.size()) + 1) + 20;
      if (s.letter == 'R' || s.letter == 'r') precision = std::max(15, static_cast<int>(digits.d.size()));
      return FormatGeneral(digits, precision, expChar);
    }
  }
}

template <class F>
std::string FormatFloating(F value, std::string_view format, int typeDigits, int maxDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::optional<Standard> s = ParseStandard(format);
  if (!s) return FormatCustom(FromFloating(value, typeDigits), format);
  // Digits past typeDigits are rounded away first, so the float 0.1 with "F10" prints 0.1000000000
  // and not its binary tail.
  int significant = typeDigits;
  if (s->letter == 'R' || s->letter == 'r') significant = 0;  // shortest round-trip
  // A general format may ask for more digits than the usual number, up to maxDigits: the float 0.1
  // with "G9" prints 0.100000001.
  if ((s->letter == 'G' || s->letter == 'g') && s->precision > typeDigits) significant = std::min(s->precision, maxDigits);
  return FormatDigits(FromFloating(value, significant), *s, typeDigits, false);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = TrimSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  uint64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    unsigned digit = static_cast<unsigned>(c - '0');
    // Checked before multiplying because unsigned arithmetic would wrap silently: at
    // 1844674407370955161 a further 5 still fits in 64 bits and a 6 does not.
    if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  if constexpr (std::is_signed_v<T>) {
    const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (negative) {
      // The lowest value has no positive twin: in 32 bits -2147483648 passes with a magnitude one
      // above the maximum. Negating it as unsigned avoids signed overflow.
      if (magnitude > maxPositive + 1) return std::nullopt;
      return static_cast<T>(0 - magnitude);
    }
    if (magnitude > maxPositive) return std::nullopt;
    return static_cast<T>(magnitude);
  } else {
    if (negative && magnitude != 0) return std::nullopt;
    if (magnitude > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(magnitude);
  }
}

template <class F>
std::optional<F> ParseReal(std::string_view text) {
  text = TrimSpace(text);
  std::string_view body = text;
  bool negative = false;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (EqualsIgnoreCase(body, "Infinity")) {
    return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  }
  if (EqualsIgnoreCase(body, "NaN")) return std::numeric_limits<F>::quiet_NaN();
  // Validate the shape and drop group separators: digits[,digits]*[.digits][e[+-]digits].
  std::string clean = negative ? "-" : "";
  size_t i = 0;
  bool digits = false;
  bool nonZeroBeforePoint = false;
  // A comma is accepted after a first digit and dropped wherever it stands, so "1,234" and "12,34"
  // both read as 1234.
  while (i < body.size() && ((body[i] >= '0' && body[i] <= '9') || (body[i] == ',' && digits))) {
    if (body[i] != ',') {
      clean.push_back(body[i]);
      digits = true;
      nonZeroBeforePoint = nonZeroBeforePoint || body[i] != '0';
    }
    ++i;
  }
  if (i < body.size() && body[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
      clean.push_back(body[i++]);
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  bool negativeExponent = false;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    clean.push_back('e');
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
      negativeExponent = body[i] == '-';
      clean.push_back(body[i++]);
    }
    size_t start = i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') clean.push_back(body[i++]);
    if (i == start) return std::nullopt;
  }
  // Leftover text refuses the whole input, so "1.5px" gives nullopt rather than 1.5.
  if (i != body.size()) return std::nullopt;
  F value{};
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Tiny magnitudes become zero; huge ones are refused.
    if (negativeExponent || !nonZeroBeforePoint) return negative ? -F(0) : F(0);
    return std::nullopt;
  }
  if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) return std::nullopt;
  return value;
}

}  // namespace

// Nine significant digits are enough to tell any two floats apart, and seventeen do the same for
// doubles below.
std::string Invariant::ToString(float value, std::string_view format) {
  return FormatFloating(value, format, 7, 9);
}

std::string Invariant::ToString(double value, std::string_view format) {
  return FormatFloating(value, format, 15, 17);
}

std::string Invariant::FormatInteger(bool negative, uint64_t magnitude, int bits, std::string_view format) {
  std::optional<Standard> s = ParseStandard(format);
  if (!s) return FormatCustom(FromInteger(negative, magnitude), format);
  switch (s->letter) {
    case 'D':
    case 'd': {
      std::string digits = std::to_string(magnitude);
      // The precision counts digits without the sign, so -5 with "D3" prints as -005.
      if (s->precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(s->precision) - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    case 'X':
    case 'x': {
      // Negative values show their two's complement in the type's width.
      uint64_t bitsValue = negative ? 0 - magnitude : magnitude;
      // A shift by 64 would be undefined, so the full width skips the mask. In 32 bits, -1 with
      // "X" prints FFFFFFFF.
      if (bits < 64) bitsValue &= (uint64_t{1} << bits) - 1;
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof(buf), bitsValue, 16);
      std::string digits(buf, r.ptr);
      if (s->letter == 'X') {
        for (char& c : digits) c = (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
      }
      if (s->precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(s->precision) - digits.size(), '0');
      return digits;
    }
    default: {
      Digits d = FromInteger(negative, magnitude);
      return FormatDigits(d, *s, 19, true);
    }
  }
}

// Takes integers longer than the built-in types hold, since the digits are copied as text and not
// converted. No spaces are trimmed, and nullopt comes back for empty text, a lone sign or a
// character that isn't a digit.
std::optional<std::string> Invariant::FormatIntegerText(std::string_view text, std::string_view format) {
  Digits x;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    x.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  size_t lead = text.find_first_not_of('0');
  if (lead != std::string_view::npos) {
    x.d.assign(text.substr(lead));
    x.exp = static_cast<int>(x.d.size());
    TrimTrailingZeros(x);
  }
  std::optional<Standard> s = ParseStandard(format);
  if (!s) return FormatCustom(x, format);
  if (s->letter == 'D' || s->letter == 'd') {
    // IntegerDigits puts back the zeros trimmed above, so "1200" prints whole.
    std::string digits = x.IsZero() ? "0" : IntegerDigits(x);
    if (s->precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(s->precision) - digits.size(), '0');
    return Sign(x) + digits;
  }
  return FormatDigits(x, *s, static_cast<int>(x.d.size()), true);
}

std::string Invariant::Arg::ToString(std::string_view format) const {
  switch (kind_) {
    case Kind::Int: return Invariant::ToString(int_, format);
    case Kind::UInt: return Invariant::ToString(uint_, format);
    case Kind::Float: return Invariant::ToString(float_, format);
    case Kind::Double: return Invariant::ToString(double_, format);
    case Kind::Bool: return Invariant::ToString(bool_);
    case Kind::Text: return text_;
  }
  return {};
}

std::string Invariant::FormatList(std::string_view format, const std::vector<Arg>& args) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      out.push_back('}');
      i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    size_t close = format.find('}', i);
    // An open brace without an end is copied together with the rest of the text.
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    std::string_view spec = format.substr(i + 1, close - i - 1);
    std::string_view itemFormat;
    // The colon is split off first, so the comma in "{0:#,##0}" belongs to the pattern and isn't
    // read as an alignment.
    if (size_t colon = spec.find(':'); colon != std::string_view::npos) {
      itemFormat = spec.substr(colon + 1);
      spec = spec.substr(0, colon);
    }
    int alignment = 0;
    bool ok = true;
    if (size_t comma = spec.find(','); comma != std::string_view::npos) {
      std::optional<int32_t> a = ParseInt(spec.substr(comma + 1));
      ok = a.has_value();
      alignment = a.value_or(0);
      spec = spec.substr(0, comma);
    }
    std::optional<int32_t> index = ParseInt(spec);
    ok = ok && index && *index >= 0 && static_cast<size_t>(*index) < args.size();
    // A bad item is copied as written: "{5}" with two arguments prints "{5}".
    if (!ok) {
      out.append(format.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    std::string item = args[static_cast<size_t>(*index)].ToString(itemFormat);
    // A positive width pads on the left and a negative one on the right, so 42 in "{0,5}" gets
    // three spaces before it. The width counts bytes, and longer text is not cut.
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (item.size() < width) {
      if (alignment > 0) {
        item.insert(0, width - item.size(), ' ');
      } else {
        item.append(width - item.size(), ' ');
      }
    }
    out += item;
    i = close + 1;
  }
  return out;
}

std::optional<int32_t> Invariant::ParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> Invariant::ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<uint64_t> Invariant::ParseUInt64(std::string_view text) { return ParseInteger<uint64_t>(text); }
std::optional<double> Invariant::ParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<float> Invariant::ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<uint32_t> Invariant::ParseHex(std::string_view text) {
  text = TrimSpace(text);
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  int significant = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    // Leading zeros don't count toward the eight digits that fit 32 bits, so "00000000FF" reads as
    // 255.
    if (value != 0 || digit != 0) ++significant;
    if (significant > 8) return std::nullopt;
    value = value * 16 + static_cast<uint64_t>(digit);
  }
  return static_cast<uint32_t>(value);
}

std::optional<bool> Invariant::ParseBool(std::string_view text) {
  text = TrimSpace(text);
  if (EqualsIgnoreCase(text, "True")) return true;
  if (EqualsIgnoreCase(text, "False")) return false;
  return std::nullopt;
}

}  // namespace platform
