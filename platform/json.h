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
// The JSON key of a field is its member name.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>

#include "platform/result.h"

namespace platform {

// JSON values whose objects keep insertion order.
using Json = nlohmann::ordered_json;

// The double to write for a float, so the text is the float's shortest form: 0.1f is written
// as 0.1, not 0.10000000149011612, and reads back to the same float. Record fields of type float
// are written through it; use it when putting a float into a Json by hand.
double FloatForJson(float value);

// Parses `text`; bad text gives an Error (code Parse) naming the byte where it went wrong.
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

// Reads one member when present; a missing member leaves the field alone.
template <class T>
void ReadField(const Json& json, const char* name, T& field) {
  auto it = json.find(name);
  if (it != json.end()) it->get_to(field);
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
