#pragma once
// JSON for records and stored texts: nlohmann-json with ordered objects, so a record is written
// with its fields in declaration order, and parsing that reports bad text as an error value
// instead of throwing.
//
// A record declares its fields once, for writing and reading alike:
//
//   struct Shelf { std::string ID; int Rarity = 0; std::vector<int> Cards; };
//   PLATFORM_JSON_RECORD(Shelf, ID, Rarity, Cards)        // at namespace scope, after the type
//
//   std::string text = platform::ToJsonText(shelf);         // {"ID":"7","Rarity":1,"Cards":[]}
//   platform::Result<Shelf> back = platform::FromJsonText<Shelf>(text);
//
// Float fields are written in their shortest form (0.1f as 0.1).
// Reading keeps what the target already holds for every field the text lacks: a fresh record
// keeps its member defaults, and ReadJsonInto(json, existing) updates an existing object in
// place. A field present with the wrong type is an error (the target is left as it was).
// Fields that are private use PLATFORM_JSON_RECORD_FRIEND(Type, ...) inside the class.
// The JSON key of a field is its member name. Numeric fields are read strictly: a whole-number
// field takes only a whole number within its type's range (3.5 or 1e10 into an int32 is an
// error, never a truncated value), a float field only a finite number within float range, an
// enumeration only a whole number within its underlying type.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace platform {

// JSON values whose objects keep insertion order.
using Json = nlohmann::ordered_json;

// The double to write for a float, so the text is the float's shortest form: 0.1f is written
// as 0.1, not 0.10000000149011612, and reads back to the same float. Record fields of type float
// are written through it; use it when putting a float into a Json by hand.
double FloatForJson(float value);

// Deepest nesting of arrays and objects ParseJson accepts: deeper text is refused before it is
// parsed, so no reader (nor the value's own recursive copy, dump and compare) can run out of stack.
inline constexpr int kMaxJsonDepth = 256;

// Parses `text`; any malformed text (bad syntax, invalid UTF-8, a number beyond double range,
// nesting deeper than kMaxJsonDepth) gives an Error (code Parse) naming where it went wrong.
// Never throws for bad input.
[[nodiscard]] Result<Json> ParseJson(std::string_view text);

// Compact text (no spaces or line breaks), or indented by `indent` spaces when indent >= 0.
// Invalid UTF-8 in strings is replaced, never thrown on.
std::string DumpJson(const Json& json, int indent = -1);

// The JSON value of anything nlohmann can convert (records declared with PLATFORM_JSON_RECORD).
template <class T>
Json ToJson(const T& value) {
  Json json = value;
  return json;
}

// Compact JSON text of `value`.
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
  return DumpJson(ToJson(value), indent);
}

// Reads `json` into `target`. Fields the JSON lacks keep the values `target` has; on an error
// (a field of the wrong type, a value that is not an object) `target` is left unchanged.
template <class T>
[[nodiscard]] Status ReadJsonInto(const Json& json, T& target) {
  try {
    T updated = target;
    json.get_to(updated);
    target = std::move(updated);
    return Status::Ok();
  } catch (const nlohmann::json::exception& e) {
    return Error{ErrorCode::Parse, e.what()};
  } catch (const std::out_of_range& e) {  // a strict numeric field (json_detail::ReadValue)
    return Error{ErrorCode::Parse, e.what()};
  }
}

// A new T (default-constructed, then read from `json`).
template <class T>
[[nodiscard]] Result<T> FromJson(const Json& json) {
  T value{};
  Status status = ReadJsonInto(json, value);
  if (!status) return status.error();
  return value;
}

// Parses `text` and reads it into a new T.
template <class T>
[[nodiscard]] Result<T> FromJsonText(std::string_view text) {
  Result<Json> json = ParseJson(text);
  if (!json) return json.error();
  return FromJson<T>(*json);
}

// The member `field` of the object `json` converted to T, or `fallback` when `json` is not an
// object, the member is missing or it does not convert.
template <class T>
T JsonField(const Json& json, std::string_view field, T fallback) {
  if (!json.is_object()) return fallback;
  auto it = json.find(field);
  if (it == json.end()) return fallback;
  try {
    return it->template get<T>();
  } catch (const nlohmann::json::exception&) {
    return fallback;
  }
}

// The same for a text member with a literal fallback: JsonField(json, "name", "none").
inline std::string JsonField(const Json& json, std::string_view field, const char* fallback) {
  return JsonField<std::string>(json, field, std::string(fallback));
}

namespace json_detail {
// What a record field is written as: the field itself, except floats (see FloatForJson).
template <class T>
const T& ToJsonValue(const T& value) {
  return value;
}
inline double ToJsonValue(float value) { return FloatForJson(value); }

template <class>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// A whole number of type I from `json`; anything else (a fraction, a value out of I's range, a
// non-number) throws, so a record never receives a silently wrong number.
template <class I>
I ReadWhole(const Json& json, const char* name) {
  auto refuse = [&](const char* why) -> I {
    throw std::out_of_range(std::string("field '") + name + "': " + why + " (" + DumpJson(json).substr(0, 40) + ")");
  };
  if (json.is_number_unsigned()) {
    const std::uint64_t value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return refuse("number out of range");
    return static_cast<I>(value);
  }
  if (json.is_number_integer()) {
    const std::int64_t value = json.get<std::int64_t>();
    if constexpr (std::is_signed_v<I>) {
      if (value < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
          value > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
        return refuse("number out of range");
    } else {
      if (value < 0 || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
        return refuse("number out of range");
    }
    return static_cast<I>(value);
  }
  if (json.is_number_float()) {
    const double value = json.get<double>();
    // Bounds as doubles that are exact (min is a power of two, max + 1 too).
    const double low = static_cast<double>(std::numeric_limits<I>::min());
    const double high = (static_cast<double>(std::numeric_limits<I>::max() / 2 + 1)) * 2.0;
    if (!(value >= low && value < high)) return refuse("number out of range");
    if (value != std::floor(value)) return refuse("not a whole number");
    return static_cast<I>(value);
  }
  return refuse("expected a whole number");
}

// Whether `value` is finite and rounds to a finite F (the shortest text of FLT_MAX reads as a
// double slightly above it, and still rounds to it).
template <class F>
bool FitsFloating(double value) {
  if (!std::isfinite(value)) return false;
  if constexpr (sizeof(F) >= sizeof(double)) {
    return true;
  } else {
    constexpr int digits = std::numeric_limits<F>::digits;
    constexpr int maxExponent = std::numeric_limits<F>::max_exponent;
    // Below max + half an ulp: a tie rounds to the even neighbour, which is infinity.
    const double limit = std::ldexp(1.0, maxExponent) - std::ldexp(1.0, maxExponent - digits - 1);
    return std::fabs(value) < limit;
  }
}

// Reads `json` into `out`: numbers strictly (see the header comment), lists element by element,
// everything else (texts, records, maps) by the library's conversion.
template <class T>
void ReadValue(const Json& json, const char* name, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    out = ReadWhole<T>(json, name);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) throw std::out_of_range(std::string("field '") + name + "': expected a number");
    const double value = json.get<double>();
    if (!FitsFloating<T>(value)) throw std::out_of_range(std::string("field '") + name + "': number out of range");
    out = static_cast<T>(value);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(ReadWhole<std::underlying_type_t<T>>(json, name));
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) {
      throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + json.type_name(), &json);
    }
    T values;
    values.reserve(json.size());
    for (const Json& item : json) ReadValue(item, name, values.emplace_back());
    out = std::move(values);
  } else {
    json.get_to(out);
  }
}

// Reads one member when present; a missing member leaves the field alone.
template <class T>
void ReadField(const Json& json, const char* name, T& field) {
  auto it = json.find(name);
  if (it != json.end()) ReadValue(*it, name, field);
}
// Refuses a non-object up front, so a list or number is an error rather than an empty record.
inline void RequireObject(const Json& json) {
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, std::string("type must be object, but is ") + json.type_name(), &json);
  }
}
}  // namespace json_detail

}  // namespace platform

#define PLATFORM_JSON_DETAIL_TO(field) \
  platform_json_out[#field] = ::platform::json_detail::ToJsonValue(platform_json_value.field);
#define PLATFORM_JSON_DETAIL_FROM(field) \
  ::platform::json_detail::ReadField(platform_json_in, #field, platform_json_value.field);

// to_json and from_json of a record, declared `inline` at namespace scope or `friend` in a class.
#define PLATFORM_JSON_DETAIL_FUNCTIONS(specifier, Type, ...)                                       \
  specifier void to_json(::platform::Json& platform_json_out, const Type& platform_json_value) {  \
    platform_json_out = ::platform::Json::object();                                                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_JSON_DETAIL_TO, __VA_ARGS__))                \
  }                                                                                                \
  specifier void from_json(const ::platform::Json& platform_json_in, Type& platform_json_value) { \
    ::platform::json_detail::RequireObject(platform_json_in);                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_JSON_DETAIL_FROM, __VA_ARGS__))              \
  }

// Declares to_json/from_json for the record `Type` with the listed fields, in this order.
// Use at namespace scope in the namespace of `Type`.
#define PLATFORM_JSON_RECORD(Type, ...) PLATFORM_JSON_DETAIL_FUNCTIONS(inline, Type, __VA_ARGS__)

// The same inside the class body, for records whose stored fields are private.
#define PLATFORM_JSON_RECORD_FRIEND(Type, ...) PLATFORM_JSON_DETAIL_FUNCTIONS(friend, Type, __VA_ARGS__)
