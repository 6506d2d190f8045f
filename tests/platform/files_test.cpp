/*
 * Reads, writes, lists and deletes files by paths relative to a data folder. Each test first makes
 * a ScopedDataFolder, which must live as long as the Files calls that work inside it. Where the
 * answer of Files alone would not prove enough, the test looks at the disk directly. Failures are
 * compared by error code through CodeOf, so the wrong kind of failure does not pass for the
 * expected one.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/scoped_data_folder.h"

namespace platform {
namespace {

// The error code of a failed result, or nothing for a success.
template <class R>
std::optional<ErrorCode> CodeOf(const R& result) {
  // An empty optional equals no error code, so an unexpected success fails the comparisons below.
  if (result.ok()) return std::nullopt;
  return result.error().code;
}

TEST(FilesTest, TextAndBytesRoundTripInsideTheDataFolder) {
  ScopedDataFolder folder;
  ASSERT_TRUE(Files::WriteText("am_user", "D\xC3\xA9j\xC3\xA0").ok());
  // Zeros in the middle and 0xff show that the content is not cut or converted as text.
  const std::vector<std::uint8_t> bytes = {0, 1, 0xff, 0, 42};
  ASSERT_TRUE(Files::WriteBytes("cached/0cc175b9c0f1b6a831c399e269772661.jpg", bytes).ok());  // folder made
  ASSERT_TRUE(Files::WriteText("empty.txt", "").ok());

  EXPECT_EQ(Files::ReadText("am_user").value_or("?"), "D\xC3\xA9j\xC3\xA0");
  EXPECT_EQ(Files::ReadBytes("cached/0cc175b9c0f1b6a831c399e269772661.jpg").value_or({}), bytes);
  // The fallback differs from the expected empty text, so a failed read cannot pass for an empty
  // file.
  EXPECT_EQ(Files::ReadText("empty.txt").value_or("?"), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "cached" / "0cc175b9c0f1b6a831c399e269772661.jpg"));

  // Replacing keeps no trace of the longer old content and leaves no temporary file behind.
  ASSERT_TRUE(Files::WriteText("am_user", "x").ok());
  EXPECT_EQ(Files::ReadText("am_user").value_or("?"), "x");
  EXPECT_EQ(Files::List().value_or({}), (std::vector<std::string>{"am_user", "cached", "empty.txt"}));
  // Counted on the disk itself, so a leftover file that List did not report would still show.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 3);
}

TEST(FilesTest, MissingFilesAreNotFoundAndNotCreated) {
  ScopedDataFolder folder;
  EXPECT_EQ(CodeOf(Files::ReadText("save.txt")), ErrorCode::NotFound);
  EXPECT_FALSE(Files::Exists("save.txt"));
  EXPECT_EQ(CodeOf(Files::Delete("save.txt")), ErrorCode::NotFound);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.txt"));
  EXPECT_EQ(CodeOf(Files::List("cached")), ErrorCode::NotFound);
}

TEST(FilesTest, ExistsAndDelete) {
  ScopedDataFolder folder;
  ASSERT_TRUE(Files::WriteText("a/b.txt", "1").ok());
  EXPECT_TRUE(Files::Exists("a/b.txt"));
  EXPECT_FALSE(Files::Exists("a"));  // a folder is not a file
  EXPECT_FALSE(Files::Delete("a").ok());
  ASSERT_TRUE(Files::Delete("a/b.txt").ok());
  EXPECT_FALSE(Files::Exists("a/b.txt"));
  // Deleting its last file leaves the folder in place: the list is empty, where a missing folder
  // would give NotFound.
  EXPECT_TRUE(Files::List("a").value_or({"?"}).empty());
}

TEST(FilesTest, PathsThatLeaveTheDataFolderAreRefused) {
  ScopedDataFolder folder;
  // A file just outside the folder that an escaping path would reach.
  const std::filesystem::path outside = folder.Path().parent_path() / (folder.Path().filename().string() + "-outside");
  { std::ofstream(outside) << "secret"; }
  // "a/../../x" starts inside and leaves only at the second "..", so checking the start of a path
  // is not enough. The last entry needs its explicit length to keep the zero byte and what follows
  // it.
  const std::string escapes[] = {"", "/etc/passwd", outside.string(), "../" + outside.filename().string(),
                                 "a/../../x", "..", std::string("a\0b", 3)};
  for (const std::string& path : escapes) {
    SCOPED_TRACE(path);
    EXPECT_EQ(CodeOf(Files::ReadText(path)), ErrorCode::InvalidPath);
    EXPECT_EQ(CodeOf(Files::WriteText(path, "x")), ErrorCode::InvalidPath);
    EXPECT_EQ(CodeOf(Files::Delete(path)), ErrorCode::InvalidPath);
    EXPECT_FALSE(Files::Exists(path));
  }
  // Read back directly, since Files refuses this path; unchanged content shows that no write or
  // delete got through.
  std::ifstream in(outside);
  std::string content;
  in >> content;
  EXPECT_EQ(content, "secret");
  // This file lies beside the scoped folder, not in it, so the test removes it itself.
  std::filesystem::remove(outside);

  // Names that only look odd stay inside and work.
  for (const char* path : {"./a.txt", "b/./c.txt", "..hidden", "dots..txt"}) {
    // Dots count only when ".." is a whole path component: "..hidden" and "dots..txt" are plain
    // names, and "." stays where it is.
    SCOPED_TRACE(path);
    EXPECT_TRUE(Files::WriteText(path, "ok").ok());
    EXPECT_EQ(Files::ReadText(path).value_or("?"), "ok");
  }
}

TEST(FilesTest, ReadingAFolderIsAnError) {
  ScopedDataFolder folder;
  std::filesystem::create_directory(folder.Path() / "cached");
  // Io and not NotFound, because the name does exist.
  EXPECT_EQ(CodeOf(Files::ReadText("cached")), ErrorCode::Io);
  // Writing over a folder fails and leaves the folder as it was.
  EXPECT_FALSE(Files::WriteText("cached", "x").ok());
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "cached"));
  EXPECT_TRUE(Files::List("cached").value_or({"?"}).empty());
}

}  // namespace
}  // namespace platform
