// Tolm::Save::FileUtils: text and record files named after a key, in the player's data folder.
//
// A key's file is `fileName` + ".txt", in the data folder or its "Assets" subfolder
// (isSaveToDocument; see PathFile). Files go through platform::Files: names relative to the
// data folder, atomic writes, and names that would leave the folder (absolute, "..") refused.
//
//   FileUtils::WriteToFile("notes", "hello");                 // <data folder>/notes.txt
//   platform::Result<std::string> text = FileUtils::ReadFromFile("notes");
//   FileUtils::SaveData("deck", deck);                        // the record as JSON text
//   Deck back = FileUtils::LoadData<Deck>("deck");            // Deck{} when missing or bad
//
// Record files are JSON of the record's declared fields (PLATFORM_JSON_RECORD), not a binary
// object dump: the file is outside input, and a checked text format reads a damaged or foreign
// file as an error instead of as arbitrary memory. Messages go through Tolm::CustomDebug, so
// they are silent unless that logger is on. Main thread only.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "framework/custom_debug.h"
#include "platform/json.h"
#include "platform/result.h"

namespace Tolm::Save {

class FileUtils {
public:
    // Absolute path of the key's file: PathFile::Path(fileName + ".txt", isSaveToDocument).
    static std::string getPath(std::string_view fileName, bool isSaveToDocument = true);
    // The key's file relative to the data folder.
    static std::string getRelativePath(std::string_view fileName, bool isSaveToDocument = true);

    // Whether the key's file exists (false for a name that would leave the folder).
    static bool ExistsFile(std::string_view fileName, bool isSaveToDocument = true);

    // Logs "Path Save: <path>" and replaces the file with `json` (UTF-8) atomically. File
    // system failures come back to the caller.
    [[nodiscard]] static platform::Status WriteToFile(std::string_view fileName, std::string_view json,
                                                      bool isSaveToDocument = true);

    // The whole file. A missing file logs the error "File Not Found !" and gives NotFound
    // (nothing is created); other failures come back as they are.
    [[nodiscard]] static platform::Result<std::string> ReadFromFile(std::string_view fileName,
                                                                    bool isSaveToDocument = true);

    // Deletes the file. Logs "[Delete File Susscess]: <name>", or the error
    // "[Delete File Error]: <name> NOT found" when there is none (nothing changes), or
    // "[Delete File Exception]: <name> <reason>" on a failure. Never raises.
    static void DeleteFile(std::string_view fileName, bool isSaveToDocument = true);

    // Writes `data` as JSON; logs "[Save File Susscess]: ..." or the error
    // "[Save File Exception]: <name> <reason>". Never raises; true when written.
    template <class T>
    static bool SaveData(std::string_view fileName, const T& data, bool isSaveToDocument = true) {
        std::string text;
        try {
            text = platform::ToJsonText(data);
        } catch (const std::exception& e) {
            LogSaveFailure(fileName, e.what());
            return false;
        }
        return SaveText(fileName, text, isSaveToDocument);
    }

    // Reads a T back. A missing file logs "[Load File Error]: <name> NOT found", a file that
    // does not read as a T logs "[Load File Exception]: <name> <reason>"; both give T{}.
    template <class T>
    static T LoadData(std::string_view fileName, bool isSaveToDocument = true) {
        platform::Result<std::string> text = LoadText(fileName, isSaveToDocument);
        if (!text) return T{};
        platform::Result<T> value = platform::FromJsonText<T>(*text);
        if (!value) {
            LogLoadFailure(fileName, value.error().message);
            return T{};
        }
        LogLoaded(fileName, isSaveToDocument);
        return std::move(value).value();
    }

    // Nothing to refresh: there is no editor.
    static void refreshEditor() {}

private:
    static bool SaveText(std::string_view fileName, std::string_view text, bool isSaveToDocument);
    // The file's text for LoadData; missing files and read failures are logged here.
    static platform::Result<std::string> LoadText(std::string_view fileName, bool isSaveToDocument);
    static void LogSaveFailure(std::string_view fileName, std::string_view reason);
    static void LogLoadFailure(std::string_view fileName, std::string_view reason);
    static void LogLoaded(std::string_view fileName, bool isSaveToDocument);
};

}  // namespace Tolm::Save
