/*
 * Checks that a screenshot request captures at the end of the frame, writes a PNG named after the
 * local time, and accepts no second request while one is running. Each test uses its own data
 * folder and a fake clock, so the file name is known beforehand. The busy flag is set by the call
 * and has to be cleared on each way out tested here: success, a failed write and a host switched
 * off midway.
 */
#include "framework/utils/screenshot_utils.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/files.h"
#include "platform/render/screen.h"
#include "platform/scoped_data_folder.h"
#include "platform/texture.h"

namespace {

using Tolm::Utils::TakeScreenShotUtils;

// The clock decides the file name: 14:25:01 on 15 March 2024 becomes 2024-03-15-142501.png, with
// each part padded with zeros and the time resolved to seconds.
platform::Engine::Options At(platform::DateTime local) {
    platform::Engine::Options options;
    options.clock = std::make_unique<platform::FakeClock>(local);
    return options;
}

TEST(TakeScreenShotUtilsTest, TwoCallsInOneFrameWriteOnePngNamedByTheLocalTime) {
    // Declared before the engine and so destroyed after it; the folder is still there while the
    // engine shuts down.
    platform::ScopedDataFolder folder;
    platform::Engine engine(At(platform::DateTime(2024, 3, 15, 14, 25, 1)));
    // Width and height differ, so swapped dimensions would show in the decoded picture.
    platform::Screen::SetSize(64, 32);
    auto* shot = platform::GameObject::Create("Shot")->AddComponent<TakeScreenShotUtils>();
    platform::CapturingLogSink log;

    shot->ShareScreenshot();
    // The flag is already set by the first call, so this one is turned away.
    shot->ShareScreenshot();
    EXPECT_TRUE(shot->isProcessing);
    engine.Step(0.016);  // the capture runs at the end of the frame
    EXPECT_FALSE(shot->isProcessing);  // the share step has nowhere to go and still ends the capture

    auto files = platform::Files::List("ScreenShot");
    ASSERT_TRUE(files);
    EXPECT_EQ(*files, std::vector<std::string>{"2024-03-15-142501.png"});
    auto bytes = platform::Files::ReadBytes("ScreenShot/2024-03-15-142501.png");
    ASSERT_TRUE(bytes);
    auto picture = platform::Texture::DecodePng(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 64);
    EXPECT_EQ(picture->Height(), 32);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Path "));
    platform::Screen::SetSize(1080, 1920);
}

TEST(TakeScreenShotUtilsTest, AFailedWriteIsLoggedAndALaterCaptureCanTryAgain) {
    platform::ScopedDataFolder folder;
    platform::Engine engine(At(platform::DateTime(2024, 3, 15, 14, 25, 1)));
    // A file where the folder should be: the picture cannot be written.
    ASSERT_TRUE(platform::Files::WriteText("ScreenShot", "in the way"));
    auto* shot = platform::GameObject::Create("Shot")->AddComponent<TakeScreenShotUtils>();
    platform::CapturingLogSink log;
    shot->ShareScreenshot();
    engine.Step(0.016);
    // The write fails because a plain file holds the folder's name. The error is logged and the
    // flag still drops, otherwise the next request would be refused.
    EXPECT_FALSE(log.Messages(platform::LogLevel::Error).empty());
    EXPECT_FALSE(shot->isProcessing);

    ASSERT_TRUE(platform::Files::Delete("ScreenShot"));
    shot->ShareScreenshot();
    engine.Step(0.016);
    // Two steps of 16 ms do not reach the next second, so the name is unchanged.
    EXPECT_TRUE(platform::Files::Exists("ScreenShot/2024-03-15-142501.png"));
}

TEST(TakeScreenShotUtilsTest, DisablingTheHostMidCaptureClearsTheBusyFlag) {
    platform::ScopedDataFolder folder;
    platform::Engine engine(At(platform::DateTime(2024, 3, 15, 14, 25, 1)));
    platform::GameObject* host = platform::GameObject::Create("Shot");
    auto* shot = host->AddComponent<TakeScreenShotUtils>();
    shot->ShareScreenshot();
    ASSERT_TRUE(shot->isProcessing);
    host->SetActive(false);  // the capture routine stops before the end of the frame
    // The stopped routine never gets to its own ending, so the flag has to be cleared when the
    // host is disabled.
    EXPECT_FALSE(shot->isProcessing);
    engine.Step(0.016);
    // Listing gives no value when the folder was never made; that counts as no files here.
    EXPECT_FALSE(platform::Files::List("ScreenShot").value_or(std::vector<std::string>{}).size() > 0);

    host->SetActive(true);
    shot->ShareScreenshot();  // refused before the fix: the flag stayed set
    engine.Step(0.016);
    EXPECT_FALSE(shot->isProcessing);
    ASSERT_TRUE(platform::Files::List("ScreenShot"));
    EXPECT_EQ(platform::Files::List("ScreenShot")->size(), 1u);
}

}  // namespace
