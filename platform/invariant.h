#pragma once
// Invariant: the pinned invariant culture for every number text the game writes or reads:
// digits 0-9, "." as the decimal point, "," as the group separator, "-" for negatives, no
// dependence on the machine's locale.
//
//     Invariant::ToString(3.5f)                      -> "3.5"
//     Invariant::ToString(1234.567, "F2")            -> "1234.57"
//     Invariant::ToString(1234567, "N0")             -> "1,234,567"
//     Invariant::ToString(7, "D2")                   -> "07"
//     Invariant::ToString(1500.0, "0,.#K")           -> "1.5K"
//     Invariant::Format("{0}_{1:D3}_coll{2:00}", "rare", 4, 1) -> "rare_004_coll01"
//     Invariant::ParseInt(" 42 ")                    -> 42;  ParseInt("4.2") -> nullopt
//
// Numbers are formatted from their significant digits: floats carry 7, doubles 15 (a float
// 1.005f shows as "1.01" with "F2", like the value was written), and the last kept digit is
// rounded half away from zero. A value that rounds to zero has no minus sign. Infinity and NaN
// are "Infinity", "-Infinity" and "NaN".
//
// Standard formats (a letter with an optional precision 0-99):
//   F/f fixed, N/n grouped, E/e scientific, G/g general, P/p percent, R/r shortest round-trip,
//   D/d zero-padded integer, X/x hexadecimal integer (D and X on a float format as G).
// Anything else is a custom pattern: 0 (digit or zero), # (digit if any), . (decimal point),
// , between digits (grouping) or right before the point or the end of the digits (divide by
// 1000 each), % (times 100), 'quoted' / "quoted" text, \ escapes; other characters as written.
// Sections (";") and exponents in custom patterns are not supported.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Invariant {
 public:
  // Integers (any built-in integer type).
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  static std::string ToString(T value, std::string_view format = {}) {
    if constexpr (std::is_signed_v<T>) {
      bool negative = value < 0;
      uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
      return FormatInteger(negative, magnitude, sizeof(T) * 8, format);
    } else {
      return FormatInteger(false, static_cast<uint64_t>(value), sizeof(T) * 8, format);
    }
  }
  // Floats: 7 significant digits by default ("G"); doubles: 15.
  static std::string ToString(float value, std::string_view format = {});
  static std::string ToString(double value, std::string_view format = {});
  // "True" / "False".
  static std::string ToString(bool value) { return value ? "True" : "False"; }

  // Formats an integer given as decimal text of any length ("-" allowed, digits only), for
  // numbers beyond 64 bits. nullopt when the text is not such an integer.
  static std::optional<std::string> FormatIntegerText(std::string_view digits, std::string_view format);

  // One argument of Format: a number, bool or text.
  class Arg {
   public:
    template <class T>
      requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    Arg(T v) {  // NOLINT: implicit so Format takes plain values
      if constexpr (std::is_signed_v<T>) {
        kind_ = Kind::Int;
        int_ = static_cast<int64_t>(v);
      } else {
        kind_ = Kind::UInt;
        uint_ = static_cast<uint64_t>(v);
      }
    }
    Arg(bool v) : kind_(Kind::Bool), bool_(v) {}                   // NOLINT
    Arg(char v) : kind_(Kind::Text), text_(1, v) {}                 // NOLINT
    Arg(float v) : kind_(Kind::Float), float_(v) {}                 // NOLINT
    Arg(double v) : kind_(Kind::Double), double_(v) {}              // NOLINT
    Arg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}   // NOLINT
    Arg(std::string_view v) : kind_(Kind::Text), text_(v) {}        // NOLINT
    Arg(const std::string& v) : kind_(Kind::Text), text_(v) {}      // NOLINT

    // The argument written with `format` (ignored for bools and texts).
    std::string ToString(std::string_view format) const;

   private:
    enum class Kind { Int, UInt, Float, Double, Bool, Text };
    Kind kind_;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    float float_ = 0.0f;
    double double_ = 0.0;
    bool bool_ = false;
    std::string text_;
  };

  // Composite formatting: "{index[,alignment][:format]}" placeholders filled with the
  // arguments, "{{" and "}}" for literal braces. A malformed placeholder or an index without an
  // argument is copied into the result as written instead of failing (formats may come from
  // data).
  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    const std::vector<Arg> list{Arg(args)...};
    return FormatList(format, list);
  }
  static std::string FormatList(std::string_view format, const std::vector<Arg>& args);

  // Whole numbers: optional surrounding white space and one leading sign, then digits only.
  // nullopt for anything else and for values that do not fit.
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<int64_t> ParseInt64(std::string_view text);
  static std::optional<uint64_t> ParseUInt64(std::string_view text);
  // Real numbers: optional white space and sign, digits with optional "," group separators,
  // an optional "." fraction and exponent ("1,234.5e-3"), or Infinity / -Infinity / NaN (any
  // case). Too large gives nullopt; too small to represent gives 0.
  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  // Hexadecimal digits only (no "0x"), optional surrounding white space, at most 8 significant
  // digits.
  static std::optional<uint32_t> ParseHex(std::string_view text);
  // "True" / "False" in any case, with optional surrounding white space.
  static std::optional<bool> ParseBool(std::string_view text);

 private:
  static std::string FormatInteger(bool negative, uint64_t magnitude, int bits, std::string_view format);
};

}  // namespace platform
