// Tolm::Save::PathFile: where the save layer's files live.
//
// Two folders, chosen per call: the player's data folder (isPathToDocument true) and its
// "Assets" subfolder (false). Both lie inside platform::DataFolder, so every file the save layer
// writes stays in the one folder the platform guards; the shipped files under AssetRoot are
// read-only and never written here.
//
//   std::string path = PathFile::Path("save.txt", true);     // <data folder>/save.txt
//   std::string rel = PathFile::RelativePath("save.txt", false);  // "Assets/save.txt"
//
// Paths are joined with a separator, never by plain concatenation: "<folder>" + "save.txt"
// would name a file beside the folder, outside it.
#pragma once

#include <string>
#include <string_view>

namespace Tolm::Save {

class PathFile {
public:
    // The subfolder of the data folder used when isPathToDocument is false.
    static constexpr std::string_view kAssetsFolder = "Assets";

    // Absolute path of `fileName` in the data folder, or in its "Assets" subfolder.
    static std::string Path(std::string_view fileName, bool isPathToDocument = true);
    // The same file as a name relative to the data folder, as platform::Files takes it.
    static std::string RelativePath(std::string_view fileName, bool isPathToDocument = true);

    // `fileName` inside the player's data folder.
    static std::string GetAndroidDocumentsPath(std::string_view fileName);
    // `fileName` inside the folder of the shipped files (for reading only).
    static std::string GetEditorDocumentsPath(std::string_view fileName);
    // `fileName` in a "Documents" folder beside the shipped files' parent folder: the shipped
    // path without its last 5 characters, cut before its last "/", then "/Documents/".
    static std::string GetIPhoneDocumentsPath(std::string_view fileName);

    // The folder of the shipped files.
    static std::string PathFolder();
};

}  // namespace Tolm::Save
