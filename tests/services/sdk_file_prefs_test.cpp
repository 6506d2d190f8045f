// Text values kept as "am_" files in the data folder; keys that would name another path are refused.

#include "services/utils/sdk_file_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/scoped_data_folder.h"

namespace {

TEST(SdkFilePrefsTest, ValuesLiveInAmFilesAndDefaultsFillTheGaps) {
    platform::ScopedDataFolder folder;
    EXPECT_EQ(SdkFilePrefs::GetString("token", "none"), "none");
    EXPECT_TRUE(SdkFilePrefs::SetString("token", "abc"));
    EXPECT_EQ(SdkFilePrefs::GetString("token", "none"), "abc");
    std::ifstream file(folder.Path() / "am_token", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "abc");  // the text and nothing else
    EXPECT_TRUE(SdkFilePrefs::SetString("token", ""));
    EXPECT_EQ(SdkFilePrefs::GetString("token", "none"), "");
}

TEST(SdkFilePrefsTest, KeysWithPathPartsAreRefused) {
    platform::ScopedDataFolder folder;
    for (const std::string& key : std::vector<std::string>{"", "../x", "a/b", "a\\b", std::string("a\0b", 3), "/etc/passwd"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(SdkFilePrefs::SetString(key, "v"));
        EXPECT_EQ(SdkFilePrefs::GetString(key, "d"), "d");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
