#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform::ui
