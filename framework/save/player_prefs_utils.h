// Tolm::Save::PlayerPrefsUtils: stored settings for values the store has no type for:
// booleans, vectors, colours, rotations, enumerations, records, lists and dictionaries.
//
//   struct Shelf { std::string ID; int Rarity = 0; };
//   PLATFORM_JSON_RECORD(Shelf, ID, Rarity)
//   PlayerPrefsUtils::SetList<Shelf>("C_SaveListDataItemPacks0", shelves);  // {"list":[{...},...]}
//   std::vector<Shelf> back = PlayerPrefsUtils::GetList<Shelf>("C_SaveListDataItemPacks0");
//
// Stored forms, one key each: a bool as the integer 1 or 0; a vector as {"x":..,"y":..(,"z",
// "w")}; a colour as {"r","g","b","a"}; a rotation as {"x","y","z","w"}; a record as the compact
// JSON of its declared fields in declaration order; a list as {"list":[...]} ({"list":[]} when
// empty); a dictionary as the list of its values only. Every setter saves the whole store at
// once (callers write when a value changes, not every frame); no getter saves.
//
// A getter reads the text under the key (the default's text when the key is missing) and parses
// a fresh value from it, so the caller never receives the default object itself. A stored text
// that does not parse, or does not fit the type, is logged as an error and the default is
// returned; the stored text is left as it is, so nothing is lost. Members a stored record lacks
// keep the type's own defaults.
//
// Goes through platform::Prefs (the current engine's store). Main thread only.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/internal/text_form.h"
#include "platform/json.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/result.h"

namespace Tolm::Save {

namespace detail {

// How a value type is written to and read from JSON. Anything nlohmann can convert (records
// declared with PLATFORM_JSON_RECORD, numbers, texts, enumerations) goes through it; the math
// types have their own member layouts below.
template <class T>
struct StoredForm {
    static platform::Json Write(const T& value) { return platform::ToJson(value); }
    static platform::Result<T> Read(const platform::Json& json) { return platform::FromJson<T>(json); }
};

// The math types are stored as records of their float members, in this order.
template <class T>
struct FloatMembers;
template <>
struct FloatMembers<platform::Vector2> {
    static constexpr std::pair<const char*, float platform::Vector2::*> members[] = {{"x", &platform::Vector2::x},
                                                                                     {"y", &platform::Vector2::y}};
};
template <>
struct FloatMembers<platform::Vector3> {
    static constexpr std::pair<const char*, float platform::Vector3::*> members[] = {
        {"x", &platform::Vector3::x}, {"y", &platform::Vector3::y}, {"z", &platform::Vector3::z}};
};
template <>
struct FloatMembers<platform::Vector4> {
    static constexpr std::pair<const char*, float platform::Vector4::*> members[] = {
        {"x", &platform::Vector4::x}, {"y", &platform::Vector4::y}, {"z", &platform::Vector4::z},
        {"w", &platform::Vector4::w}};
};
template <>
struct FloatMembers<platform::Color> {
    static constexpr std::pair<const char*, float platform::Color::*> members[] = {
        {"r", &platform::Color::r}, {"g", &platform::Color::g}, {"b", &platform::Color::b}, {"a", &platform::Color::a}};
};
template <>
struct FloatMembers<platform::Quaternion> {
    static constexpr std::pair<const char*, float platform::Quaternion::*> members[] = {
        {"x", &platform::Quaternion::x}, {"y", &platform::Quaternion::y}, {"z", &platform::Quaternion::z},
        {"w", &platform::Quaternion::w}};
};

// A float member as JSON: the shortest decimal that reads back to the same float, so
// {"x":0.1} rather than {"x":0.10000000149011612}.
platform::Json FloatToJson(float value);
// A member read from JSON: a missing one reads 0, anything but a number a float can hold (finite,
// within float range) is an error naming the member.
platform::Status ReadFloatMember(const platform::Json& json, const char* name, float& target);
platform::Status RequireObject(const platform::Json& json);

template <class T>
    requires requires { FloatMembers<T>::members; }
struct StoredForm<T> {
    static platform::Json Write(const T& value) {
        platform::Json json = platform::Json::object();
        for (const auto& [name, member] : FloatMembers<T>::members) json[name] = FloatToJson(value.*member);
        return json;
    }
    static platform::Result<T> Read(const platform::Json& json) {
        platform::Status status = RequireObject(json);
        if (!status) return status.error();
        T value;
        for (const auto& [name, member] : FloatMembers<T>::members) {
            status = ReadFloatMember(json, name, value.*member);
            if (!status) return status.error();
        }
        return value;
    }
};

// The stored text under `key`, or `fallback` when the key is missing.
std::string ReadText(std::string_view key, const std::string& fallback);
// Stores `text` under `key` and saves the store.
void WriteText(std::string_view key, const std::string& text);
// Logs that the text under `key` could not be read as a value.
void ReportUnreadable(std::string_view key, const std::string& reason);

}  // namespace detail

class PlayerPrefsUtils {
public:
    // The root record of every stored list: {"list":[...]}.
    template <class T>
    struct ListWrapper {
        std::vector<T> list;
        PLATFORM_JSON_RECORD_FRIEND(ListWrapper, list)
    };

    // The integer under `key` (0, or 1/0 from `defaultValue`, when missing) equals 1; 2 is false.
    static bool GetBool(std::string_view key);
    static bool GetBool(std::string_view key, bool defaultValue);
    // Stores 1 or 0 and saves.
    static void SetBool(std::string_view key, bool value);

    static platform::Vector2 GetVector2(std::string_view key, platform::Vector2 defaultValue = {});
    static platform::Vector3 GetVector3(std::string_view key, platform::Vector3 defaultValue = {});
    static platform::Vector4 GetVector4(std::string_view key, platform::Vector4 defaultValue = {});
    static void SetVector2(std::string_view key, platform::Vector2 value) { Set(key, value); }
    static void SetVector3(std::string_view key, platform::Vector3 value) { Set(key, value); }
    static void SetVector4(std::string_view key, platform::Vector4 value) { Set(key, value); }

    // Default (0, 0, 0, 0).
    static platform::Color GetColor(std::string_view key, platform::Color defaultValue = platform::Color(0, 0, 0, 0));
    static void SetColor(std::string_view key, platform::Color value) { Set(key, value); }

    // Default the identity rotation (0, 0, 0, 1).
    static platform::Quaternion GetQuaternion(std::string_view key,
                                              platform::Quaternion defaultValue = platform::Quaternion(0, 0, 0, 1));
    static void SetQuaternion(std::string_view key, platform::Quaternion value) { Set(key, value); }

    // A fresh value parsed from the text under `key`, or from the default's text when missing.
    template <class T>
    static T Get(std::string_view key, const T& defaultValue);
    // Writes `value` as compact JSON under `key`, replacing any earlier value, and saves.
    template <class T>
    static void Set(std::string_view key, const T& value);

    template <class T>
    static T GetObject(std::string_view key, const T& defaultValue = T{}) {
        return Get<T>(key, defaultValue);
    }
    template <class T>
    static void SetObject(std::string_view key, const T& value) {
        Set<T>(key, value);
    }
    template <class T>
    static T GetEnum(std::string_view key, T defaultValue = T{}) {
        return Get<T>(key, defaultValue);
    }
    template <class T>
    static void SetEnum(std::string_view key, T value) {
        Set<T>(key, value);
    }

    // A new list with the stored elements (copies of the default's when missing).
    template <class T>
    static std::vector<T> GetList(std::string_view key, const std::vector<T>& defaultValue = {}) {
        return Get<ListWrapper<T>>(key, ListWrapper<T>{defaultValue}).list;
    }
    template <class T>
    static void SetList(std::string_view key, const std::vector<T>& value) {
        Set<ListWrapper<T>>(key, ListWrapper<T>{value});
    }

    // The stored list of T keyed by each element's text form, in list order. The keys are not
    // stored: two elements with the same text form throw std::invalid_argument.
    template <class T>
    static std::map<std::string, T> GetDictionary(std::string_view key);
    // Stores the dictionary's values only, as a list.
    template <class T, class Compare>
    static void SetDictionary(std::string_view key, const std::map<std::string, T, Compare>& value);
};

// ---- templates ----

template <class T>
T PlayerPrefsUtils::Get(std::string_view key, const T& defaultValue) {
    const std::string defaultText = platform::DumpJson(detail::StoredForm<T>::Write(defaultValue));
    const std::string text = detail::ReadText(key, defaultText);
    platform::Result<platform::Json> json = platform::ParseJson(text);
    if (json) {
        platform::Result<T> value = detail::StoredForm<T>::Read(*json);
        if (value) return std::move(*value);
        detail::ReportUnreadable(key, value.error().message);
    } else {
        detail::ReportUnreadable(key, json.error().message);
    }
    return defaultValue;
}

template <class T>
void PlayerPrefsUtils::Set(std::string_view key, const T& value) {
    detail::WriteText(key, platform::DumpJson(detail::StoredForm<T>::Write(value)));
}

template <class T>
std::map<std::string, T> PlayerPrefsUtils::GetDictionary(std::string_view key) {
    std::map<std::string, T> dictionary;
    for (T& element : GetList<T>(key)) {
        std::string textForm = internal::TextForm(element);
        if (dictionary.count(textForm) != 0) {
            throw std::invalid_argument("PlayerPrefsUtils::GetDictionary: two stored values under '" +
                                        std::string(key) + "' read as the same key '" + textForm + "'");
        }
        dictionary.emplace(std::move(textForm), std::move(element));
    }
    return dictionary;
}

template <class T, class Compare>
void PlayerPrefsUtils::SetDictionary(std::string_view key, const std::map<std::string, T, Compare>& value) {
    std::vector<T> values;
    values.reserve(value.size());
    for (const auto& entry : value) values.push_back(entry.second);
    SetList<T>(key, values);
}

}  // namespace Tolm::Save
