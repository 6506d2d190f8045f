// Tolm::Save::JsonUtils: records kept as JSON files (through FileUtils) and a compact JSON text
// builder for dictionaries and lists.
//
//   JsonUtils::SaveJson(settings, "settings");                 // <data folder>/settings.txt
//   platform::Status read = JsonUtils::LoadJson(settings, "settings");  // updates in place
//   platform::Json data = {{"a", 1}, {"b", {true, "x"}}};
//   JsonUtils::ConvertToJsonString(data);                      // {"a":1,"b":[true,"x"]}
//   JsonUtils::ConvertToJsonString(data, true);                // {\"a\":1,\"b\":[true,\"x\"]}
//
// Records are written by the platform's JSON writer (PLATFORM_JSON_RECORD fields). Main thread
// only.
#pragma once

#include <string>
#include <string_view>

#include "framework/save/file_utils.h"
#include "platform/json.h"
#include "platform/result.h"

namespace Tolm::Save {

class JsonUtils {
public:
    // Writes the JSON text of `data` to the key's file (FileUtils::WriteToFile).
    template <class T>
    [[nodiscard]] static platform::Status SaveJson(const T& data, std::string_view fileName,
                                                   bool isSaveToDocument = true) {
        return FileUtils::WriteToFile(fileName, platform::ToJsonText(data), isSaveToDocument);
    }

    // Overwrites the fields of `data` that the key's file holds; fields the text lacks keep
    // their values. A missing file (NotFound, logged by ReadFromFile), a read failure or text
    // that does not fit `data` (Parse) leaves `data` untouched.
    template <class T>
    [[nodiscard]] static platform::Status LoadJson(T& data, std::string_view fileName, bool isSaveToDocument = true) {
        platform::Result<std::string> text = FileUtils::ReadFromFile(fileName, isSaveToDocument);
        if (!text) return text.error();
        platform::Result<platform::Json> json = platform::ParseJson(*text);
        if (!json) return json.error();
        return platform::ReadJsonInto(*json, data);
    }

    // Compact JSON text of an object (keys in its order), list, text, bool or number; numbers in
    // the invariant number format. Texts are escaped as JSON requires, so the result always
    // parses. With `addQuoteEscapes` the whole text is escaped once more for embedding in a
    // JSON string: every double quote (and backslash) gets a backslash before it.
    // A null value anywhere is a caller's mistake: throws std::invalid_argument.
    static std::string ConvertToJsonString(const platform::Json& data, bool addQuoteEscapes = false);

    // Nothing to refresh: there is no editor.
    static void refreshEditor() {}
};

}  // namespace Tolm::Save
