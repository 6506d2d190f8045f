// The system cursor's facade and its headless stand-in: changes reach the backend once, hot spots
// are clamped into the picture, and a newly installed backend is shown the cursor in force.

#include "platform/input/cursor.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace platform {
namespace {

using Change = RecordingCursorBackend::Change;

TEST(CursorTest, ChangesReachTheBackendOnceWithTheHotSpotClampedIntoThePicture) {
    Engine engine;
    auto brush = std::make_shared<Texture>(16, 8);
    auto& changes = Cursor::Recording().changes;
    EXPECT_FALSE(Cursor::IsCustom());
    Cursor::Restore();  // the default already: nothing
    EXPECT_TRUE(changes.empty());

    Cursor::Set(brush, {3, 4});
    Cursor::Set(brush, {3, 4});  // the same again: nothing
    Cursor::Set(brush, {40, -2});
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], (Change{true, 16, 8, 3, 4}));
    EXPECT_EQ(changes[1], (Change{true, 16, 8, 15, 0}));
    EXPECT_TRUE(Cursor::IsCustom());
    EXPECT_EQ(Cursor::Hotspot(), Vector2(15, 0));

    brush->SetPixel(0, 0, {255, 0, 0, 255});  // a new version of the picture is shown again
    Cursor::Set(brush, {40, -2});
    EXPECT_EQ(changes.size(), 3u);

    Cursor::Restore();
    Cursor::Restore();
    Cursor::Set(std::make_shared<Texture>(), {0, 0});  // an empty picture means the default
    Cursor::Set(nullptr, {0, 0});
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[3], Change{});
    EXPECT_FALSE(Cursor::IsCustom());
    EXPECT_EQ(Cursor::Picture(), nullptr);
}

TEST(CursorTest, AnInstalledBackendIsShownTheCursorInForceAndEachEngineStartsWithTheDefault) {
    {
        Engine engine;
        Cursor::Set(std::make_shared<Texture>(4, 4), {1, 1});
        RecordingCursorBackend window;
        Cursor::SetBackend(&window);
        ASSERT_EQ(window.changes.size(), 1u);
        EXPECT_TRUE(window.changes[0].custom);
        Cursor::Restore();
        EXPECT_EQ(window.changes.size(), 2u);
        EXPECT_EQ(Cursor::Recording().changes.size(), 1u) << "the stand-in no longer hears of changes";
        Cursor::SetBackend(nullptr);
        Cursor::Set(std::make_shared<Texture>(4, 4), {1, 1});
    }
    Engine fresh;
    EXPECT_FALSE(Cursor::IsCustom());
    EXPECT_TRUE(Cursor::Recording().changes.empty());
}

}  // namespace
}  // namespace platform
