// Tolm::CustomDebug: the framework's switchable logger.
//
// Every operation writes to the platform log only while the static switch `isLog` is on and
// does nothing otherwise: no text is built and no JSON serialised while it is off. The switch
// is off by default and the game never turns it on; it exists for development builds.
//
//   Tolm::CustomDebug::Log("User win!");                 // "_Log: User win!"
//   Tolm::CustomDebug::Log("Path File", path);           // "_Log_Path File: <path>"
//   Tolm::CustomDebug::LogSerializeObject(record);       // the record as indented JSON
//
// A message is any value, written as its text form (framework/internal/text_form.h); nullptr
// or an empty optional writes an empty message. Serialised values need a to_json for
// platform::Json (records declare theirs with the platform's JSON macros).
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/internal/text_form.h"
#include "platform/json.h"

namespace Tolm {

class CustomDebug {
public:
    // Master switch; off by default. Tests that turn it on turn it off again.
    static inline bool isLog = false;

    // Info: "_Log: " + message.
    template <class T>
    static void Log(const T& message) {
        if (!isLog) return;
        WriteInfo("_Log: " + internal::TextForm(message));
    }

    // Info: "_Log_" + title + ": " + message.
    template <class Title, class T>
    static void Log(const Title& tile, const T& message) {
        if (!isLog) return;
        WriteInfo("_Log_" + internal::TextForm(tile) + ": " + internal::TextForm(message));
    }

    // Warning: "_LogWarring: " + message.
    template <class T>
    static void LogWarring(const T& message) {
        if (!isLog) return;
        WriteWarning("_LogWarring: " + internal::TextForm(message));
    }

    // Error: "_LogError: " + message.
    template <class T>
    static void LogError(const T& message) {
        if (!isLog) return;
        WriteError("_LogError: " + internal::TextForm(message));
    }

    // Info: the value as indented JSON (two spaces per level). Invalid UTF-8 in a text is
    // replaced (platform::DumpJson), never thrown on.
    template <class T>
    static void LogSerializeObject(const T& message) {
        if (!isLog) return;
        WriteInfo(platform::DumpJson(platform::ToJson(message), 2));
    }

    // Info: one line per element, each the element as compact JSON (invalid UTF-8 replaced).
    template <class Range>
    static void LogSerializeObjects(const Range& list) {
        if (!isLog) return;
        for (const auto& element : list) WriteInfo(platform::DumpJson(platform::ToJson(element)));
    }

    // Error: the platform's report of the exception.
    static void LogException(const std::exception& _exception);

    // Info "_Log: Pause Editor"; there is no editor to pause, so nothing else happens.
    static void PauseEditor();

private:
    static void WriteInfo(const std::string& line);
    static void WriteWarning(const std::string& line);
    static void WriteError(const std::string& line);
};

}  // namespace Tolm
