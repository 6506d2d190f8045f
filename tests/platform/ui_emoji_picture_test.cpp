// Pictures made of emoji, without the font: the emoji text checks, the smooth resize, the
// backdrops, and the sprite library's resolvers with a fake rasteriser (and without one).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/texture_scale.h"
#include "platform/ui/emoji.h"
#include "platform/ui/emoji_picture.h"
#include "platform/ui/sprite.h"

namespace platform::ui {
namespace {

TEST(UiEmojiTest, SingleEmojiTakesOneEmojiAndItsPresentationSelectorOnly) {
    struct Case {
        const char* text;
        char32_t want;  // 0: refused
    } cases[] = {
        {"\xF0\x9F\xA6\xA1", U'\U0001F9A1'},             // badger
        {"\xE2\x9A\xA1", U'\u26A1'},                     // zap, a dingbat
        {"\xE2\x9A\x99\xEF\xB8\x8F", U'\u2699'},         // gear + U+FE0F
        {"", 0},                                         // nothing
        {"a", 0},                                        // a letter
        {"\xE2\x98\x85", U'\u2605'},                     // black star: in the symbols block, accepted
        {"\xF0\x9F\xA6\xA1\xF0\x9F\xA6\x8A", 0},         // two emoji
        {"\xF0\x9F\xA6\xA1 ", 0},                        // a trailing space
        {"\xEF\xB8\x8F", 0},                             // the selector alone
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 0},         // thumbs up with a skin tone: a sequence
        {"\xF0\x9F\xA6", 0},                             // cut-off UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<char32_t> got = SingleEmoji(c.text);
        if (c.want == 0) {
            EXPECT_FALSE(got);
        } else {
            ASSERT_TRUE(got);
            EXPECT_EQ(*got, c.want);
        }
    }
    EXPECT_TRUE(IsEmojiModifier(0x200D));
    EXPECT_FALSE(IsEmojiCodepoint(0x1F3FB));  // a skin tone draws nothing alone
    EXPECT_FALSE(IsEmojiCodepoint(U'A'));
}

TEST(UiEmojiTest, ScalingAveragesWhenShrinkingAndIgnoresTransparentColour) {
    // A 6 x 6 checkerboard of black and white shrunk to 1 x 1 is mid grey, not one sample.
    Texture board(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) board.SetPixel(x, y, (x + y) % 2 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255));
    Texture grey = ScaleTexture(board, 1, 1);
    EXPECT_NEAR(grey.GetPixel(0, 0).r, 128, 2);
    EXPECT_EQ(grey.GetPixel(0, 0).a, 255);

    // Red beside transparent black: the half-covered result stays red, only less opaque.
    Texture edge(2, 1);
    edge.SetPixel(0, 0, {255, 0, 0, 255});
    edge.SetPixel(1, 0, {0, 0, 0, 0});
    Color32 half = ScaleTexture(edge, 1, 1).GetPixel(0, 0);
    EXPECT_EQ(half.r, 255);
    EXPECT_NEAR(half.a, 128, 1);

    Texture grown = ScaleTexture(board, 12, 9);
    EXPECT_EQ(grown.Width(), 12);
    EXPECT_EQ(grown.Height(), 9);
    EXPECT_EQ(ScaleTexture(Texture(), 3, 3).GetPixel(1, 1).a, 0);
}

TEST(UiEmojiTest, BackdropsHaveTheirShapesAndTheGlyphSitsInTheMiddle) {
    const Color32 tint{40, 120, 200, 255};
    Texture glyph(10, 10, {250, 200, 0, 255});  // a yellow square standing in for an emoji
    struct Case {
        EmojiBackdrop backdrop;
        bool cornerFilled;
        bool edgeMiddleFilled;
    } cases[] = {
        {EmojiBackdrop::None, false, false},
        {EmojiBackdrop::Circle, false, true},
        {EmojiBackdrop::Rounded, false, true},
        {EmojiBackdrop::Square, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.backdrop));
        Texture picture = ComposeEmojiPicture({U'x', c.backdrop, tint, 64}, &glyph);
        ASSERT_EQ(picture.Width(), 64);
        EXPECT_EQ(picture.GetPixel(0, 0).a > 0, c.cornerFilled);
        EXPECT_EQ(picture.GetPixel(32, 1).a > 200, c.edgeMiddleFilled);
        EXPECT_EQ(picture.GetPixel(32, 32), Color32(250, 200, 0, 255));  // the glyph, unchanged
        if (c.backdrop != EmojiBackdrop::None) {
            // Shaded from the tint: bluish, lighter at the top than at the bottom.
            Color32 top = picture.GetPixel(12, 56), bottom = picture.GetPixel(12, 10);
            EXPECT_GT(top.b, top.r);
            EXPECT_GT(top.b, bottom.b);
        }
    }
    // A backdrop alone (no emoji) is a picture too.
    Texture plain = ComposeEmojiPicture({0, EmojiBackdrop::Square, tint, 16}, nullptr);
    EXPECT_EQ(plain.GetPixel(8, 8).a, 255);
    EXPECT_EQ(ParseEmojiBackdrop("rounded"), EmojiBackdrop::Rounded);
    EXPECT_FALSE(ParseEmojiBackdrop("Rounded"));
}

// Draws every emoji as a solid square in a colour of its own and counts the calls.
class FakeRasterizer final : public EmojiRasterizer {
public:
    std::optional<Texture> Rasterize(char32_t emoji) override {
        ++calls;
        if (emoji == U'\U0001F9A1') return Texture(20, 20, {120, 90, 60, 255});
        return std::nullopt;  // the font lacks every other one
    }
    int calls = 0;
};

TEST(UiEmojiTest, ResolvedNamesAreComposedOnceUnknownNamesArePlaceholdersLoggedOnce) {
    Engine engine;
    SpriteLibrary::SetDirectory(std::filesystem::temp_directory_path() / "cardgame-no-sprites");
    SpriteLibrary::SetResolver("test", [](const std::string& name) -> std::optional<EmojiPicture> {
        if (name == "badger") return EmojiPicture{U'\U0001F9A1', EmojiBackdrop::Circle, {200, 0, 0, 255}, 48};
        if (name == "missing_glyph") return EmojiPicture{U'\U0001F436', EmojiBackdrop::None, {}, 48};
        if (name == "plate") return EmojiPicture{0, EmojiBackdrop::Rounded, {0, 200, 0, 255}, 32};
        return std::nullopt;
    });
    CapturingLogSink log;

    // Headless: no rasteriser, so emoji pictures are placeholders, quietly; a backdrop alone is drawn.
    EXPECT_TRUE(SpriteLibrary::Get("badger")->IsPlaceholder());
    EXPECT_FALSE(SpriteLibrary::Get("plate")->IsPlaceholder());
    EXPECT_TRUE(log.Lines().empty());

    auto fake = std::make_shared<FakeRasterizer>();
    SpriteLibrary::SetEmojiRasterizer(fake);
    auto badger = SpriteLibrary::Get("badger");
    ASSERT_FALSE(badger->IsPlaceholder());
    EXPECT_EQ(badger->Size(), Vector2(48, 48));
    EXPECT_EQ(badger->GetTexture()->GetPixel(24, 24), Color32(120, 90, 60, 255));
    EXPECT_EQ(SpriteLibrary::Get("badger"), badger);  // kept: never made again
    EXPECT_EQ(fake->calls, 1);

    // A name that nothing knows, and one whose emoji the font lacks: placeholders, each logged once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(SpriteLibrary::Get("icon_nothing")->IsPlaceholder());
        EXPECT_TRUE(SpriteLibrary::Get("missing_glyph")->IsPlaceholder());
    }
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no picture for 'icon_nothing'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no U+1F436 for 'missing_glyph'"));

    // Replacing the resolver under its key drops what was made; removing it leaves placeholders.
    SpriteLibrary::SetResolver("test", [](const std::string& name) -> std::optional<EmojiPicture> {
        if (name == "badger") return EmojiPicture{U'\U0001F9A1', EmojiBackdrop::None, {}, 24};
        return std::nullopt;
    });
    EXPECT_EQ(SpriteLibrary::Get("badger")->Size(), Vector2(24, 24));
    SpriteLibrary::SetResolver("test", nullptr);
    EXPECT_TRUE(SpriteLibrary::Get("badger")->IsPlaceholder());
}

TEST(UiEmojiTest, AFileOfTheSameNameWinsOverAResolver) {
    Engine engine;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "cardgame_emoji_file_test";
    std::filesystem::create_directories(dir);
    const std::vector<uint8_t> png = Texture(4, 4, {1, 2, 3, 255}).EncodeToPng();
    std::ofstream(dir / "icon_gold.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    SpriteLibrary::SetDirectory(dir);
    SpriteLibrary::SetEmojiRasterizer(std::make_shared<FakeRasterizer>());
    SpriteLibrary::SetResolver("test", [](const std::string&) {
        return std::optional<EmojiPicture>(EmojiPicture{U'\U0001F9A1', EmojiBackdrop::None, {}, 48});
    });
    EXPECT_EQ(SpriteLibrary::Get("icon_gold")->Size(), Vector2(4, 4));
    EXPECT_EQ(SpriteLibrary::Get("other")->Size(), Vector2(48, 48));
    // A name that would leave the folder is refused before any resolver sees it.
    EXPECT_TRUE(SpriteLibrary::Get("../etc/passwd")->IsPlaceholder());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform::ui
