/*
 * Checks an id that is made on the first request, stored as text in the data folder and read back
 * on later requests. The fixture gives each test a data folder, and the tests read, delete or
 * damage the stored file between calls to Get to force reuse or a new id. The seed and failure
 * controls are static, so they are shared by the tests and put back after each one.
 */
#include "platform/services/device_id.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/scoped_data_folder.h"

namespace {

using platform::DeviceId;

class DeviceIdTest : public ::testing::Test {
protected:
    // The controls outlive the test object, so a seed or failure left set would carry into the
    // next test.
    void TearDown() override { DeviceId::ResetControls(); }
    platform::ScopedDataFolder folder_;
};

bool IsLowerHex32(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(DeviceIdTest, MadeOnceAndKeptInTheDataFolder) {
    auto first = DeviceId::Get();
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(IsLowerHex32(*first)) << *first;
    auto stored = platform::Files::ReadText(DeviceId::kFileName);
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(*stored, *first);
    auto again = DeviceId::Get();
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *first);
}

TEST_F(DeviceIdTest, SeededIdsRepeatAndDifferBySeed) {
    DeviceId::SetSeed(7);
    auto a = DeviceId::Get();
    ASSERT_TRUE(a.ok());
    // With the file still there, Get would return the stored id and the comparison would say
    // nothing about the seed.
    ASSERT_TRUE(platform::Files::Delete(DeviceId::kFileName).ok());
    DeviceId::SetSeed(7);
    auto b = DeviceId::Get();
    ASSERT_TRUE(platform::Files::Delete(DeviceId::kFileName).ok());
    DeviceId::SetSeed(8);
    auto c = DeviceId::Get();
    ASSERT_TRUE(b.ok() && c.ok());
    EXPECT_EQ(*a, *b);
    EXPECT_NE(*a, *c);
}

TEST_F(DeviceIdTest, DamagedStoredIdIsReplaced) {
    ASSERT_TRUE(platform::Files::WriteText(DeviceId::kFileName, "not an id").ok());
    auto id = DeviceId::Get();
    ASSERT_TRUE(id.ok());
    EXPECT_TRUE(IsLowerHex32(*id));
    EXPECT_EQ(*platform::Files::ReadText(DeviceId::kFileName), *id);
}

TEST_F(DeviceIdTest, FailureControlFailsWithoutTouchingTheFile) {
    DeviceId::SetFailure(true);
    auto id = DeviceId::Get();
    ASSERT_FALSE(id.ok());
    EXPECT_EQ(id.error().code, platform::ErrorCode::Io);
    EXPECT_FALSE(platform::Files::Exists(DeviceId::kFileName));
    DeviceId::SetFailure(false);
    EXPECT_TRUE(DeviceId::Get().ok());
}

} // namespace
