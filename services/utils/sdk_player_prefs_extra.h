#pragma once
// SdkPlayerPrefsExtra: typed values in the engine's stored settings, each one text entry under
// the caller's key holding the value's JSON: vectors as {"x","y"[,"z"[,"w"]]}, colours as
// {"r","g","b","a"}, quaternions as {"x","y","z","w"}, lists as {"list":[...]}, any other type by
// its nlohmann-json serialisation. Booleans are the integers 1 and 0 instead.
//
//   SdkPlayerPrefsExtra::SetVector3("spawn", {1, 2, 3});
//   auto names = SdkPlayerPrefsExtra::GetList<std::string>("names");     // empty when missing
//
// Nothing here saves the settings to disk (the engine commits them at the end of the frame).
// A stored text that is not valid JSON for the type reads as the default, with an error logged:
// a damaged value must not stop the game.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/prefs.h"

class SdkPlayerPrefsExtra {
public:
    // The stored form of a list.
    template <class T>
    struct ListWrapper {
        std::vector<T> list;
    };

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    static platform::Vector2 GetVector2(std::string_view key, platform::Vector2 defaultValue = {});
    static platform::Vector3 GetVector3(std::string_view key, platform::Vector3 defaultValue = {});
    static platform::Vector4 GetVector4(std::string_view key, platform::Vector4 defaultValue = {});
    static void SetVector2(std::string_view key, platform::Vector2 value);
    static void SetVector3(std::string_view key, platform::Vector3 value);
    static void SetVector4(std::string_view key, platform::Vector4 value);

    static platform::Color GetColor(std::string_view key, platform::Color defaultValue = {0, 0, 0, 0});
    static void SetColor(std::string_view key, platform::Color value);

    static platform::Quaternion GetQuaternion(std::string_view key,
                                              platform::Quaternion defaultValue = platform::Quaternion::identity);
    static void SetQuaternion(std::string_view key, platform::Quaternion value);

    template <class T>
    static std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue = {}) {
        const nlohmann::json fallback = {{"list", std::move(defaultValue)}};
        try {
            return Parsed(key, fallback).at("list").template get<std::vector<T>>();
        } catch (const nlohmann::json::exception& e) {
            Damaged(key, e.what());
            return fallback.at("list").template get<std::vector<T>>();
        }
    }
    template <class T>
    static void SetList(std::string_view key, const std::vector<T>& value) {
        Store(key, nlohmann::json{{"list", value}});
    }

    template <class T>
    static T GetObject(std::string_view key, T defaultValue = T{}) {
        return Get<T>(key, std::move(defaultValue));
    }
    template <class T>
    static void SetObject(std::string_view key, const T& value) {
        Set<T>(key, value);
    }

    // The common step: the default goes through JSON too, so a missing key gives a copy of it.
    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        const nlohmann::json fallback = defaultValue;
        try {
            return Parsed(key, fallback).template get<T>();
        } catch (const nlohmann::json::exception& e) {
            Damaged(key, e.what());
            return fallback.template get<T>();
        }
    }
    template <class T>
    static void Set(std::string_view key, const T& value) {
        Store(key, nlohmann::json(value));
    }

private:
    // The stored JSON under `key`, or `fallback` when it is missing or unreadable (logged).
    static nlohmann::json Parsed(std::string_view key, const nlohmann::json& fallback);
    static void Store(std::string_view key, const nlohmann::json& value);
    static void Damaged(std::string_view key, std::string_view why);
    static nlohmann::json Floats(std::string_view key, const nlohmann::json& fallback, const char* const* names, int count);
};
