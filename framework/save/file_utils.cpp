/*
 * Turns a key into a file name by adding ".txt" and reads, writes or deletes that file through
 * platform::Files. The file operations pass the relative name, because platform::Files resolves
 * names against the data folder; the absolute path from getPath serves log messages and outside
 * callers. WriteToFile and ReadFromFile hand failures back to the caller, while DeleteFile only
 * logs them. SaveText and LoadText are the non-template halves of SaveData and LoadData, which
 * convert between records and text in the header.
 */
#include "framework/save/file_utils.h"

#include "framework/save/path_file.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace Tolm::Save {
namespace {
// A std::string and a string_view cannot be joined with + before C++26, so views are copied here
// before they go into a name or message.
std::string Text(std::string_view view) { return std::string(view); }

// The local date and time for the save message; empty without an engine (no clock to ask).
std::string LocalNowText() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Clock().LocalNow().ToString() : std::string();
}
}  // namespace

std::string FileUtils::getPath(std::string_view fileName, bool isSaveToDocument) {
    // The extension is added even when the name already has one: "notes.txt" becomes
    // "notes.txt.txt". Callers pass the bare key.
    return PathFile::Path(Text(fileName) + ".txt", isSaveToDocument);
}

std::string FileUtils::getRelativePath(std::string_view fileName, bool isSaveToDocument) {
    // Must build the name exactly as getPath does, or the logged path would differ from the file
    // really used. With false, "deck" gives "Assets/deck.txt".
    return PathFile::RelativePath(Text(fileName) + ".txt", isSaveToDocument);
}

bool FileUtils::ExistsFile(std::string_view fileName, bool isSaveToDocument) {
    return platform::Files::Exists(getRelativePath(fileName, isSaveToDocument));
}

platform::Status FileUtils::WriteToFile(std::string_view fileName, std::string_view json, bool isSaveToDocument) {
    // Logged before the write, so this message alone does not show that the file was written; the
    // returned status does.
    CustomDebug::Log("Path Save: " + getPath(fileName, isSaveToDocument));
    return platform::Files::WriteText(getRelativePath(fileName, isSaveToDocument), json);
}

platform::Result<std::string> FileUtils::ReadFromFile(std::string_view fileName, bool isSaveToDocument) {
    platform::Result<std::string> text = platform::Files::ReadText(getRelativePath(fileName, isSaveToDocument));
    // Other failures are returned without a log entry, so the caller has to report them.
    if (!text && text.error().code == platform::ErrorCode::NotFound) CustomDebug::LogError("File Not Found !");
    return text;
}

void FileUtils::DeleteFile(std::string_view fileName, bool isSaveToDocument) {
    const std::string relative = getRelativePath(fileName, isSaveToDocument);
    // Asking first lets a missing file be reported as NOT found, apart from a deletion that fails.
    if (!platform::Files::Exists(relative)) {
        CustomDebug::LogError("[Delete File Error]: " + Text(fileName) + " NOT found");
        return;
    }
    CustomDebug::Log("[Delete File Susscess]: " + Text(fileName));
    platform::Status deleted = platform::Files::Delete(relative);
    if (!deleted) CustomDebug::LogError("[Delete File Exception]: " + Text(fileName) + " " + deleted.error().message);
}

bool FileUtils::SaveText(std::string_view fileName, std::string_view text, bool isSaveToDocument) {
    const std::string path = getPath(fileName, isSaveToDocument);
    CustomDebug::Log("Path File", path);
    platform::Status written = platform::Files::WriteText(getRelativePath(fileName, isSaveToDocument), text);
    if (!written) {
        LogSaveFailure(fileName, written.error().message);
        return false;
    }
    CustomDebug::Log("[Save File Susscess]: " + Text(fileName) + " " + LocalNowText() + "\n" + path);
    return true;
}

platform::Result<std::string> FileUtils::LoadText(std::string_view fileName, bool isSaveToDocument) {
    platform::Result<std::string> text = platform::Files::ReadText(getRelativePath(fileName, isSaveToDocument));
    if (!text) {
        if (text.error().code == platform::ErrorCode::NotFound) {
            CustomDebug::LogError("[Load File Error]: " + Text(fileName) + " NOT found");
        } else {
            LogLoadFailure(fileName, text.error().message);
        }
    }
    // The error is already logged at this point, so LoadData returns T{} without a second message.
    return text;
}

void FileUtils::LogSaveFailure(std::string_view fileName, std::string_view reason) {
    CustomDebug::LogError("[Save File Exception]: " + Text(fileName) + " " + Text(reason));
}

void FileUtils::LogLoadFailure(std::string_view fileName, std::string_view reason) {
    CustomDebug::LogError("[Load File Exception]: " + Text(fileName) + " " + Text(reason));
}

// Called by LoadData only after the text has parsed as a T; reading the file alone is not logged
// as a success.
void FileUtils::LogLoaded(std::string_view fileName, bool isSaveToDocument) {
    CustomDebug::Log("[Load File Susscess]: " + Text(fileName) + ".txt");
    CustomDebug::Log("Path File", getPath(fileName, isSaveToDocument));
}

}  // namespace Tolm::Save
