/*
 * Checks how the data folder is chosen from a ranked list of sources, and how a relative override
 * becomes a fixed path. Resolve takes its sources as arguments, so the first test touches neither
 * the environment nor the disk. The second uses the static override and the real file system.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include "platform/scoped_data_folder.h"

namespace platform {
namespace {

TEST(DataFolderTest, ResolvesByTheFirstSourceThatIsSet) {
  using S = DataFolder::Sources;
  struct Case {
    const char* label;
    S sources;
    std::filesystem::path expected;
  };
  // Each of the first four rows drops the source that won before it. The option and
  // CARDGAME_DATA_DIR name the folder itself, while the XDG and HOME locations are shared and get
  // a cardgame folder below them.
  const Case cases[] = {
      {"the --data-dir option wins", S{"/opt/dir", "/env/dir", "/xdg", "/home/ann"}, "/opt/dir"},
      {"then CARDGAME_DATA_DIR", S{std::nullopt, "/env/dir", "/xdg", "/home/ann"}, "/env/dir"},
      {"then XDG_DATA_HOME", S{std::nullopt, std::nullopt, "/xdg", "/home/ann"}, "/xdg/cardgame"},
      {"then HOME", S{std::nullopt, std::nullopt, std::nullopt, "/home/ann"}, "/home/ann/.local/share/cardgame"},
      {"empty values count as unset", S{"", "", "", "/home/ann"}, "/home/ann/.local/share/cardgame"},
      {"a relative XDG_DATA_HOME is ignored", S{std::nullopt, std::nullopt, "rel/xdg", "/home/ann"},
       "/home/ann/.local/share/cardgame"},
      {"nothing set at all", S{}, "cardgame-data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(DataFolder::Resolve(c.sources), c.expected);
  }
}

TEST(DataFolderTest, TheOverrideIsMadeAbsoluteAndCreatedOnFirstUse) {
  ScopedDataFolder scoped;
  const std::filesystem::path previousDir = std::filesystem::current_path();
  // The relative override is resolved against the current directory, so that directory must be the
  // temporary folder when the override is set.
  std::filesystem::current_path(scoped.Path());
  DataFolder::SetOverride("nested/data");
  std::filesystem::current_path(previousDir);  // moving away must not move the data

  const std::filesystem::path expected = scoped.Path() / "nested" / "data";
  EXPECT_EQ(DataFolder::Override(), expected);
  // Setting or reading the override creates nothing; the call to Path() below does. Swapping these
  // checks would break the test.
  EXPECT_FALSE(std::filesystem::exists(expected));
  EXPECT_EQ(DataFolder::Path(), expected);
  EXPECT_TRUE(std::filesystem::is_directory(expected));
  // The override is static, so it is pointed away from the nested folder before the test ends.
  DataFolder::SetOverride(scoped.Path());
}

}  // namespace
}  // namespace platform
