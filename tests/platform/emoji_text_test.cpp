// Emoji drawn from the colour emoji font, offscreen: inside labels (in colour, beside white text)
// and as sprite pictures. Skipped, saying why, on a machine without the font.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_emoji_font.h"
#include "platform/sdl/sdl_font.h"
#include "platform/ui/emoji.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

bool HaveEmojiFont() { return std::filesystem::exists(sdl::SdlEmojiFont::kDefaultPath); }

// Pixels in a band of rows that are clearly coloured (not white, grey or black).
int ColouredPixels(const Texture& shot, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            const Color32 c = shot.GetPixel(x, y);
            const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            if (hi - lo > 80) ++count;
        }
    }
    return count;
}

class EmojiTextTest : public testing::UiFixture {
protected:
    void SetUp() override {
        if (!HaveEmojiFont()) GTEST_SKIP() << "no colour emoji font at " << sdl::SdlEmojiFont::kDefaultPath
                                           << " (Debian package fonts-noto-color-emoji)";
        options.width = 540;
        options.height = 960;
        options.render.spritesDirectory = (std::filesystem::temp_directory_path() / "no-sprites-here").string();
    }
    Text* Label(const std::string& text) {
        auto* label = Rect("Label", root, {0, 0}, {1000, 300})->gameObject().AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(120);
        label->alignment = TextAnchor::MiddleCenter;
        label->SetColor(Color::white);
        return label;
    }
    sdl::ScreenshotOptions options;
};

TEST_F(EmojiTextTest, EmojiInALabelDrawInColourBesideWhiteText) {
    // The headless screen is 1080 x 1920 drawn at 540 x 960: the label's row is around y = 480.
    Label("Go \xF0\x9F\xA6\xA1 \xF0\x9F\x94\xA5\xEF\xB8\x8F!");  // "Go 🦡 🔥️!"
    Result<Texture> shot = sdl::RenderOffscreen(engine, 1, options);
    ASSERT_TRUE(shot) << shot.error().message;
    EXPECT_GT(ColouredPixels(*shot, 420, 540), 400) << "the badger and the flame are drawn in colour";

    // Without the emoji font the same label has no coloured pixel: the UI font draws what it can in white.
    options.render.emojiFontPath.clear();
    Result<Texture> plain = sdl::RenderOffscreen(engine, 1, options);
    ASSERT_TRUE(plain) << plain.error().message;
    EXPECT_EQ(ColouredPixels(*plain, 420, 540), 0);
}

TEST_F(EmojiTextTest, TheUiFontHandsEmojiToTheEmojiFontAndSelectorsTakeNoRoom) {
    std::shared_ptr<sdl::SdlFont> text = sdl::SdlFont::Open(sdl::SdlFont::kDefaultPath);
    std::shared_ptr<sdl::SdlEmojiFont> emoji = sdl::SdlEmojiFont::Open(sdl::SdlEmojiFont::kDefaultPath);
    ASSERT_TRUE(text && emoji);
    text->SetEmojiFont(emoji);
    EXPECT_EQ(text->Advance(0xFE0F, 100, FontStyle::Normal), 0.f);
    EXPECT_EQ(text->Advance(0x200D, 100, FontStyle::Normal), 0.f);
    EXPECT_FLOAT_EQ(text->Advance(U'\U0001F9A1', 100, FontStyle::Bold), kEmojiAdvanceEm * 100);
    EXPECT_TRUE(text->IsColorGlyph(U'\U0001F9A1'));
    EXPECT_FALSE(text->IsColorGlyph(U'A'));
    EXPECT_FALSE(text->IsColorGlyph(U'\u2605'));  // a star the emoji font lacks stays the UI font's

    // The glyph's cell: as wide as its advance, as tall as the UI font's line, coloured inside.
    SDL_Surface* cell = text->RenderGlyph(U'\U0001F98A', 40, FontStyle::Normal);  // an orange fox
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->w, 44);
    SDL_Surface* letter = text->RenderGlyph(U'A', 40, FontStyle::Normal);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(cell->h, letter->h);
    int coloured = 0;
    for (int y = 0; y < cell->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(cell->pixels) + y * cell->pitch);
        for (int x = 0; x < cell->w; ++x) {
            const int a = row[x] >> 24, r = (row[x] >> 16) & 255, b = row[x] & 255;
            if (a > 200 && std::abs(r - b) > 60) ++coloured;
        }
    }
    EXPECT_GT(coloured, 100);
    SDL_FreeSurface(cell);
    SDL_FreeSurface(letter);
    EXPECT_EQ(text->RenderGlyph(0xFE0F, 40, FontStyle::Normal), nullptr);

    // The rasteriser's bitmap is the glyph's ink in colour, at the font's own size.
    std::optional<Texture> badger = emoji->Rasterize(U'\U0001F9A1');
    ASSERT_TRUE(badger);
    EXPECT_GT(badger->Width(), 60);
    EXPECT_LE(badger->Width(), 136);
    EXPECT_FALSE(emoji->Rasterize(U'\U0001F0FF'));  // a slot with no emoji
}

TEST_F(EmojiTextTest, DrawingInstallsTheEmojiFontForPicturesAndRemovesItAfter) {
    SpriteLibrary::SetResolver("test", [](const std::string& name) -> std::optional<EmojiPicture> {
        if (name != "icon_fox") return std::nullopt;
        return EmojiPicture{U'\U0001F98A', EmojiBackdrop::Circle, {200, 40, 40, 255}, 96};
    });
    EXPECT_TRUE(SpriteLibrary::Get("icon_fox")->IsPlaceholder());  // headless: no font yet
    std::shared_ptr<const Sprite> drawn;
    Image* icon = Box("Icon", root, {0, 0}, {400, 400});
    icon->SetColor(Color::white);
    // A component asking while the frame runs gets the real picture.
    struct Asker : Component {
        std::shared_ptr<const Sprite>* out = nullptr;
        Image* image = nullptr;
        void Update() override {
            if (!out) return;
            *out = SpriteLibrary::Get("icon_fox");
            image->SetSprite(*out);
        }
    };
    auto* asker = root->gameObject().AddComponent<Asker>();
    asker->out = &drawn;
    asker->image = icon;
    Result<Texture> shot = sdl::RenderOffscreen(engine, 2, options);
    ASSERT_TRUE(shot) << shot.error().message;
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->IsPlaceholder());
    EXPECT_GT(ColouredPixels(*shot, 380, 580), 2000) << "the icon shows its backdrop and the fox";
    // Afterwards the engine is headless again: new pictures are placeholders.
    asker->out = nullptr;
    EXPECT_EQ(SpriteLibrary::GetEmojiRasterizer(), nullptr);
    EXPECT_TRUE(SpriteLibrary::Get("icon_fox")->IsPlaceholder());

    // Installed by hand (a tool, the gallery), the font serves headless requests too.
    std::string error;
    ASSERT_TRUE(sdl::InstallEmojiPictures(sdl::SdlEmojiFont::kDefaultPath, &error)) << error;
    EXPECT_FALSE(SpriteLibrary::Get("icon_fox")->IsPlaceholder());
    EXPECT_FALSE(sdl::InstallEmojiPictures("/nonexistent/emoji.ttf", &error));
    EXPECT_NE(error.find("/nonexistent/emoji.ttf"), std::string::npos);
}

}  // namespace
}  // namespace platform::ui
