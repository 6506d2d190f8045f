#include "framework/save/path_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/asset_root.h"

namespace {

using Tolm::Save::PathFile;

// Points the shipped-files root somewhere known for one test.
struct AssetRootAt {
    explicit AssetRootAt(std::filesystem::path root) { platform::AssetRoot::SetOverride(std::move(root)); }
    ~AssetRootAt() { platform::AssetRoot::SetOverride({}); }
};

TEST(PathFileTest, ShippedFolderPathsAreJoinedWithSeparators) {
    AssetRootAt root("/games/App/Data");
    EXPECT_EQ(PathFile::PathFolder(), "/games/App/Data");
    EXPECT_EQ(PathFile::GetEditorDocumentsPath("save.txt"), "/games/App/Data/save.txt");
    // Drops "/Data", cuts before the last "/" and adds the Documents folder.
    EXPECT_EQ(PathFile::GetIPhoneDocumentsPath("save.txt"), "/games/Documents/save.txt");
}

}  // namespace
