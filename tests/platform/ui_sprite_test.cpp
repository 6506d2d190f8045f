/*
 * Runs the sprite library against real files on disk. Each test writes pictures into its own
 * folder under the system's temporary directory, points the library there with SetDirectory, then
 * asks for names relative to that folder and without an extension. The directory is static state
 * of the library, so each test sets it before its first lookup. The first test covers single names
 * and their placeholders, the second covers loading a sheet or a folder as a list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/ui/sprite.h"

namespace platform::ui {
namespace {

TEST(UiSpriteTest, LibraryLoadsPngsByNameAndFallsBackToPlaceholders) {
    Engine engine;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "cardgame_sprite_test";
    std::filesystem::create_directories(dir / "icons");
    Texture picture(8, 4, {10, 200, 30, 255});
    std::vector<uint8_t> png = picture.EncodeToPng();
    std::ofstream(dir / "icons" / "gold.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(dir / "broken.png") << "not a png";
    SpriteLibrary::SetDirectory(dir);

    auto gold = SpriteLibrary::Get("icons/gold");
    ASSERT_TRUE(gold);
    EXPECT_FALSE(gold->IsPlaceholder());
    EXPECT_EQ(gold->Size(), Vector2(8, 4));
    EXPECT_EQ(gold->GetTexture()->GetPixel(0, 0), Color32(10, 200, 30, 255));
    EXPECT_EQ(SpriteLibrary::Get("icons/gold"), gold);  // loaded once

    // The third name climbs out of the folder and back to the picture that loaded above, so its
    // placeholder comes from the form of the name and not from an absent file.
    struct Case {
        const char* name;
    } placeholders[] = {{"missing"}, {"broken"}, {"../cardgame_sprite_test/icons/gold"}, {"/etc/passwd"}};
    for (const Case& c : placeholders) {
        SCOPED_TRACE(c.name);
        auto s = SpriteLibrary::Get(c.name);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->IsPlaceholder());
        EXPECT_EQ(s->Size(), Vector2(Sprite::kPlaceholderSize, Sprite::kPlaceholderSize));
    }
    EXPECT_EQ(SpriteLibrary::Get(""), nullptr);
    // The colour of a placeholder is a function of its name alone.
    EXPECT_EQ(PlaceholderColorFor("missing"), SpriteLibrary::Get("missing")->PlaceholderColor());
    EXPECT_NE(PlaceholderColorFor("button_green"), PlaceholderColorFor("button_red"));

    // Asked only if shipped: the picture when there is one, else nothing, logged or kept.
    CapturingLogSink logs;
    EXPECT_EQ(SpriteLibrary::GetIfShipped("icons/gold"), gold);
    EXPECT_EQ(SpriteLibrary::GetIfShipped("Flags/zz"), nullptr);
    EXPECT_EQ(SpriteLibrary::GetIfShipped("missing"), nullptr) << "a placeholder kept earlier is no picture";
    // The sink was created after the placeholder lookups, so an empty list speaks for the
    // GetIfShipped calls alone.
    EXPECT_TRUE(logs.Lines().empty());
    std::filesystem::remove_all(dir);
}

// Binary mode keeps newline translation from changing the bytes. The temporary stream closes at
// the end of the statement, so the file is complete before a lookup reads it.
void WritePng(const std::filesystem::path& file, const Texture& picture) {
    std::vector<uint8_t> png = picture.EncodeToPng();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

TEST(UiSpriteTest, LoadAllGivesASheetsPartsAFoldersPicturesInNameOrderAndNothingOutsideTheFolder) {
    Engine engine;
    CapturingLogSink logs;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "cardgame_sprite_load_all_test";
    // A failed ASSERT returns before the cleanup at the end, and files left by such a run would
    // show up in the folder listing below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "ui");
    Texture sheet(32, 16, {0, 0, 255, 255});
    sheet.SetPixel(20, 2, {255, 0, 0, 255});
    WritePng(dir / "ui" / "sheet.png", sheet);
    // Entries are judged one by one against the 32 x 16 picture: "too_far" would end at 24 + 16 =
    // 40, past the right edge, and "no_size" has no width or height. Both are dropped and the two
    // good ones stay.
    std::ofstream(dir / "ui" / "sheet.json") << R"({"sprites": [
        {"name": "left", "x": 0, "y": 0, "width": 16, "height": 16},
        {"name": "right", "x": 16, "y": 0, "width": 16, "height": 16},
        {"name": "too_far", "x": 24, "y": 0, "width": 16, "height": 16},
        {"name": "no_size", "x": 0, "y": 0}]})";
    WritePng(dir / "ui" / "arrow.png", Texture(4, 4));
    std::ofstream(dir / "ui" / "notes.txt") << "not a picture";
    SpriteLibrary::SetDirectory(dir);

    const auto names = [](const std::vector<std::shared_ptr<const Sprite>>& sprites) {
        std::vector<std::string> out;
        for (const auto& s : sprites) out.push_back(s->Name());
        return out;
    };
    const auto parts = SpriteLibrary::LoadAll("ui/sheet");
    EXPECT_EQ(names(parts), (std::vector<std::string>{"left", "right"}));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1]->TextureRect(), Rect(16, 0, 16, 16));
    EXPECT_EQ(parts[1]->GetTexture()->Name(), "sheet");
    EXPECT_EQ(parts[0]->GetTexture(), parts[1]->GetTexture()) << "one picture for the sheet";
    // Warnings count entries from zero, so sprite 2 is "too_far" and sprite 3 is "no_size".
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "sprite 2 lies outside its picture"));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "sprite 3 needs a name"));

    // Within a folder a sheet contributes its parts in place of one whole picture, and the text
    // file is passed over.
    EXPECT_EQ(names(SpriteLibrary::LoadAll("ui")), (std::vector<std::string>{"arrow", "left", "right"}));
    EXPECT_EQ(SpriteLibrary::LoadAll("ui/arrow")[0]->GetTexture()->Name(), "arrow");
    // Unlike Get, LoadAll answers an unusable name with an empty list and no placeholder.
    for (const char* nothing : {"missing", "ui/notes", "../cardgame_sprite_load_all_test/ui", "/tmp"}) {
        SCOPED_TRACE(nothing);
        EXPECT_TRUE(SpriteLibrary::LoadAll(nothing).empty());
    }
    // The picture is still there and its sheet loaded a moment ago, so the empty result shows that
    // the description is read again and that a broken one does not turn the sheet into a single
    // sprite.
    std::ofstream(dir / "ui" / "sheet.json") << "{broken";
    EXPECT_TRUE(SpriteLibrary::LoadAll("ui/sheet").empty());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "is no sprite sheet"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform::ui
