/*
 * Checks that text and records are saved, read back and deleted inside the data folder, and that
 * failures are reported without side effects. Each test works in its own scoped data folder, so
 * files do not carry over between tests. Text operations return a result with an error code,
 * whereas LoadData returns a plain record and reports trouble only through the log. Log messages
 * appear only while the framework logger is on, so tests that read them switch it on first.
 */
#include "framework/save/file_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/save/path_file.h"
#include "platform/capturing_log_sink.h"
#include "platform/files.h"
#include "platform/scoped_data_folder.h"

namespace {

using Tolm::Save::FileUtils;
using Tolm::Save::PathFile;

struct Deck {
    // The defaults serve as a marker: a loaded deck named "none" with no gold means that nothing
    // was read.
    std::string Name = "none";
    int Gold = 0;
    std::vector<int> Cards;
};
// The field order given here is also the key order of the saved JSON, which a test below compares
// character by character.
PLATFORM_JSON_RECORD(Deck, Name, Gold, Cards)

// Turns the framework logger on for one test, so its messages can be read.
struct LoggingOn {
    LoggingOn() { Tolm::CustomDebug::isLog = true; }
    // The flag is shared by the whole program, so it is cleared again; otherwise the test that
    // expects silence would depend on which test ran before it.
    ~LoggingOn() { Tolm::CustomDebug::isLog = false; }
};

TEST(FileUtilsTest, PathsJoinTheFolderWithASeparator) {
    platform::ScopedDataFolder folder;
    // Plain concatenation would give "<folder>save.txt", a file beside the data folder.
    EXPECT_EQ(std::filesystem::path(FileUtils::getPath("save")), folder.Path() / "save.txt");
    // False as the second argument selects the Assets subfolder. FileUtils adds ".txt" to the name
    // itself, while PathFile takes the complete file name.
    EXPECT_EQ(std::filesystem::path(FileUtils::getPath("save", false)), folder.Path() / "Assets" / "save.txt");
    EXPECT_EQ(FileUtils::getRelativePath("save", false), "Assets/save.txt");
    EXPECT_EQ(std::filesystem::path(PathFile::GetAndroidDocumentsPath("save.txt")), folder.Path() / "save.txt");
}

TEST(FileUtilsTest, WriteReadAndDeleteRoundTripInBothFolders) {
    platform::ScopedDataFolder folder;
    for (bool toDocument : {true, false}) {
        SCOPED_TRACE(toDocument ? "document folder" : "Assets folder");
        ASSERT_TRUE(FileUtils::WriteToFile("notes", "first, longer text", toDocument));
        ASSERT_TRUE(FileUtils::WriteToFile("notes", "second", toDocument));  // replaces, no tail left
        EXPECT_TRUE(FileUtils::ExistsFile("notes", toDocument));
        platform::Result<std::string> text = FileUtils::ReadFromFile("notes", toDocument);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, "second");
        EXPECT_TRUE(std::filesystem::exists(FileUtils::getPath("notes", toDocument)));
        FileUtils::DeleteFile("notes", toDocument);
        EXPECT_FALSE(FileUtils::ExistsFile("notes", toDocument));
    }
}

TEST(FileUtilsTest, MissingFilesAreReportedAndNothingIsCreated) {
    platform::ScopedDataFolder folder;
    LoggingOn logging;
    platform::CapturingLogSink log;
    // A neighbouring file that must survive: the listing at the end shows both that the failed
    // read and delete created nothing and that they left this file alone.
    ASSERT_TRUE(FileUtils::WriteToFile("other", "keep"));

    platform::Result<std::string> text = FileUtils::ReadFromFile("missing");
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error().code, platform::ErrorCode::NotFound);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "File Not Found !"));

    FileUtils::DeleteFile("missing");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Delete File Error]: missing NOT found"));
    EXPECT_FALSE(FileUtils::ExistsFile("missing"));
    EXPECT_EQ(*platform::Files::List(), std::vector<std::string>{"other.txt"});
}

TEST(FileUtilsTest, NamesThatLeaveTheDataFolderAreRefused) {
    platform::ScopedDataFolder folder;
    const std::filesystem::path outside = folder.Path().parent_path() / "escaped.txt";
    // With the extension added this would land in the parent folder, at the path held in outside.
    // The write is refused with InvalidPath, and ExistsFile and SaveData turn the same name down.
    platform::Status written = FileUtils::WriteToFile("../escaped", "x");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().code, platform::ErrorCode::InvalidPath);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(FileUtils::ExistsFile("../escaped"));
    EXPECT_FALSE(FileUtils::SaveData("../escaped", Deck{}));
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST(FileUtilsTest, SaveDataAndLoadDataKeepARecordAsJson) {
    platform::ScopedDataFolder folder;
    const Deck deck{"fire", 120, {7, 3, 9}};
    ASSERT_TRUE(FileUtils::SaveData("deck", deck));
    EXPECT_EQ(*FileUtils::ReadFromFile("deck"), R"({"Name":"fire","Gold":120,"Cards":[7,3,9]})");

    // The record comes back by value with no status, so a caller cannot tell a missing file from a
    // saved default record except by the log.
    const Deck back = FileUtils::LoadData<Deck>("deck");
    EXPECT_EQ(back.Name, "fire");
    EXPECT_EQ(back.Gold, 120);
    EXPECT_EQ(back.Cards, (std::vector<int>{7, 3, 9}));

    // A smaller record written over a larger one leaves no stale tail behind.
    ASSERT_TRUE(FileUtils::SaveData("deck", Deck{"ice", 1, {}}));
    EXPECT_EQ(FileUtils::LoadData<Deck>("deck").Name, "ice");
}

TEST(FileUtilsTest, LoadDataGivesTheDefaultForMissingOrForeignFiles) {
    platform::ScopedDataFolder folder;
    LoggingOn logging;
    platform::CapturingLogSink log;

    EXPECT_EQ(FileUtils::LoadData<Deck>("deck").Name, "none");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Load File Error]: deck NOT found"));

    // Bytes that are not the record's JSON (a damaged or foreign file) are refused, not read.
    const std::vector<std::string> foreign = {std::string("\x00\x01\xff garbage", 11), R"({"Gold":"lots"})", "[1,2]"};
    // Three ways to fail: bytes that are no JSON, text where Gold needs a number, and an array in
    // place of an object. The first begins with a zero byte, so its length 11 is given explicitly;
    // otherwise the string would end before it began.
    for (const std::string& bytes : foreign) {
        SCOPED_TRACE(bytes);
        // Without clearing, the message of an earlier round would satisfy the check of this one.
        log.Clear();
        ASSERT_TRUE(FileUtils::WriteToFile("deck", bytes));
        const Deck loaded = FileUtils::LoadData<Deck>("deck");
        EXPECT_EQ(loaded.Name, "none");
        EXPECT_EQ(loaded.Gold, 0);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Load File Exception]: deck "));
    }
}

TEST(FileUtilsTest, MessagesAreSilentWhileTheLoggerIsOff) {
    platform::ScopedDataFolder folder;
    platform::CapturingLogSink log;
    ASSERT_TRUE(FileUtils::WriteToFile("notes", "x"));
    // Only the messages depend on the logger; the failed read is still returned to the caller as
    // an error.
    EXPECT_FALSE(FileUtils::ReadFromFile("missing"));
    FileUtils::DeleteFile("missing");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
