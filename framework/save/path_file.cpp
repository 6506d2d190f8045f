/*
 * Builds path strings from a file name and either the data folder or the shipped files' folder,
 * without touching the disk. RelativePath alone chooses the subfolder and Path puts the data
 * folder in front of its result, so both name the same file.
 */
#include "framework/save/path_file.h"

#include <filesystem>

#include "platform/asset_root.h"
#include "platform/data_folder.h"

namespace Tolm::Save {

std::string PathFile::Path(std::string_view fileName, bool isPathToDocument) {
    return (platform::DataFolder::Path() / RelativePath(fileName, isPathToDocument)).string();
}

std::string PathFile::RelativePath(std::string_view fileName, bool isPathToDocument) {
    if (isPathToDocument) return std::string(fileName);
    return std::string(kAssetsFolder) + "/" + std::string(fileName);
}

std::string PathFile::GetAndroidDocumentsPath(std::string_view fileName) {
    // Pass a relative name: std::filesystem drops the left side of / when the right side is
    // absolute.
    return (platform::DataFolder::Path() / std::string(fileName)).string();
}

std::string PathFile::GetEditorDocumentsPath(std::string_view fileName) {
    return (platform::AssetRoot::Path() / std::string(fileName)).string();
}

std::string PathFile::GetIPhoneDocumentsPath(std::string_view fileName) {
    std::string folder = PathFolder();
    // The size check keeps the unsigned subtraction from wrapping on a short path. For example,
    // "/apps/Game/Data" becomes "/apps/Game", then "/apps", and the result starts with
    // "/apps/Documents/".
    folder.resize(folder.size() >= 5 ? folder.size() - 5 : 0);
    const std::size_t slash = folder.rfind('/');
    folder.resize(slash == std::string::npos ? 0 : slash);
    return folder + "/Documents/" + std::string(fileName);
}

std::string PathFile::PathFolder() { return platform::AssetRoot::Path().string(); }

}  // namespace Tolm::Save
