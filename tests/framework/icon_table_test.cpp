// The icon table: the shipped table reads and every name in it draws from the emoji font; a bad
// row names its file, line and field; installed, its names resolve in the sprite library.
#include "framework/ui/icon_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine.h"
#include "platform/sdl/sdl_emoji_font.h"
#include "platform/ui/sprite.h"
#include "platform/ui/theme.h"

namespace {

using platform::ui::EmojiBackdrop;

// Built from the source directory given at compile time, so the test does not depend on the
// working directory.
const std::filesystem::path kShipped = std::filesystem::path(CARDGAME_SOURCE_DIR) / IconTable::kDefaultPath;

// The first part needs just the table and the theme. The second needs the emoji font on the
// machine and is skipped without it, after the earlier checks have already counted.
TEST(IconTableTest, ShippedTableNamesTheIconsTheGameUses) {
    platform::Result<IconTable> table = IconTable::Load(kShipped);
    ASSERT_TRUE(table) << table.error().message;
    // Names with slashes are whole keys, looked up like the plain ones.
    for (const char* name : {"icon_gold", "icon_gem", "icon_ticket", "icon_pack", "icon_box", "icon_chest",
                             "icon_trophy", "icon_lock", "icon_star", "icon_settings", "icon_sound_on",
                             "icon_music_on", "icon_home", "icon_back", "icon_close", "icon_shop", "icon_album",
                             "icon_quests", "icon_gacha", "icon_spin", "icon_gift", "icon_calendar",
                             "icon_leaderboard", "icon_ads", "Cards/Class/Fushion", "Cards/TypeAttack/Range",
                             "Cards/Rarity/Ultimate", "CardStore/ItemPack/Unique_2", "icon_pack_legendary"}) {
        EXPECT_TRUE(table->Find(name)) << name;
    }
    const IconTable::Entry* gold = table->Find("icon_gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->emoji, U'\U0001FA99');
    EXPECT_EQ(gold->backdrop, EmojiBackdrop::None);
    // Picture resolves the row's tint to a colour of the current theme, which is why it is
    // compared with the theme and not with a fixed value.
    std::optional<platform::ui::EmojiPicture> back = table->Picture("Cards/Background/Epic");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->emoji, 0u);  // a backdrop alone
    EXPECT_EQ(back->tint, platform::ui::Theme::Current().GetColor("rarity_3"));
    EXPECT_FALSE(table->Picture("icon_nothing"));
    EXPECT_TRUE(IconTable::Check().ok());

    if (!std::filesystem::exists(platform::sdl::SdlEmojiFont::kDefaultPath)) {
        GTEST_SKIP() << "no colour emoji font at " << platform::sdl::SdlEmojiFont::kDefaultPath
                     << ": the glyphs of the table are not checked";
    }
    auto font = platform::sdl::SdlEmojiFont::Open(platform::sdl::SdlEmojiFont::kDefaultPath);
    ASSERT_TRUE(font);
    for (const std::string& name : table->Names()) {
        const char32_t emoji = table->Find(name)->emoji;
        // Rows with a backdrop alone hold 0 here and have no glyph to look for.
        if (emoji) {
            EXPECT_TRUE(font->Has(emoji)) << name << " names an emoji the font lacks";
        }
    }
}

TEST(IconTableTest, ABadRowNamesFileLineAndField) {
    const std::string header = "name,emoji,backdrop,tint\n";
    // The emoji is spelled as UTF-8 bytes. A hex escape takes in every hex digit that follows, so
    // the comma right after it matters: a letter from a to f there would change the byte.
    const std::string coin = "icon_gold,\xF0\x9F\xAA\x99,,\n";
    struct Case {
        const char* label;
        std::string text;
        // The start of the message after the folder, matched as a part of the whole, so a case may
        // leave out the wording that follows.
        const char* message;
    } cases[] = {
        {"two emoji", header + "icon_gold,\xF0\x9F\xAA\x99\xF0\x9F\x92\x8E,,\n", "icons.csv:2: field 'emoji': '"},
        {"a word", header + coin + "icon_gem,gem,,\n", "icons.csv:3: field 'emoji': 'gem' is not one emoji"},
        {"name twice", header + coin + coin, "icons.csv:3: field 'name': 'icon_gold' is given twice"},
        {"name leaves its folder", header + "../icon,\xF0\x9F\xAA\x99,,\n", "icons.csv:2: field 'name': '../icon'"},
        {"empty part", header + "Cards//Fire,\xF0\x9F\xAA\x99,,\n", "icons.csv:2: field 'name'"},
        {"unknown backdrop", header + "icon_gold,\xF0\x9F\xAA\x99,hexagon,gold\n",
         "icons.csv:2: field 'backdrop': 'hexagon' is not none, circle, rounded or square"},
        {"backdrop without tint", header + "icon_gold,\xF0\x9F\xAA\x99,circle,\n", "icons.csv:2: field 'tint': a backdrop needs a colour of the theme"},
        {"tint not in the theme", header + "icon_gold,\xF0\x9F\xAA\x99,circle,chartreuse\n",
         "icons.csv:2: field 'tint': 'chartreuse' is not a colour of the theme"},
        {"nothing to show", header + "icon_gold,,,\n", "icons.csv:2: field 'emoji': empty, and there is no backdrop"},
        {"column missing", "name,emoji,tint\n", "icons.csv:1: field 'backdrop': column missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The path is a label for messages here; the text comes from the case, not from disk.
        platform::Result<IconTable> table = IconTable::Parse(c.text, "data/ui/icons.csv");
        ASSERT_FALSE(table);
        EXPECT_NE(table.error().message.find(std::string("data/ui/") + c.message), std::string::npos)
            << table.error().message;
    }
    // A file that is absent has its own error code, apart from the errors for bad rows.
    EXPECT_EQ(IconTable::Load("/nonexistent/icons.csv").error().code, platform::ErrorCode::NotFound);
}

// Installs a two-row table and asks the library for its names, first without a font and then with
// one. The plate resolves in both states, while the coin needs the font.
TEST(IconTableTest, InstalledNamesResolveInTheSpriteLibrary) {
    platform::Engine engine;
    platform::Result<IconTable> table =
        IconTable::Parse("name,emoji,backdrop,tint\nicon_plate,,rounded,gold\nicon_gold,\xF0\x9F\xAA\x99,,\n", "t.csv");
    ASSERT_TRUE(table) << table.error().message;
    table->Install();
    std::shared_ptr<const platform::ui::Sprite> plate = platform::ui::SpriteLibrary::Get("icon_plate");
    ASSERT_FALSE(plate->IsPlaceholder());  // a backdrop alone needs no font
    EXPECT_EQ(plate->Size(), platform::Vector2(IconTable::kIconSize, IconTable::kIconSize));
    // This lookup comes before the font is installed on purpose of order: the later one for the
    // same name must give the real picture, so a placeholder handed out early must not stick.
    EXPECT_TRUE(platform::ui::SpriteLibrary::Get("icon_gold")->IsPlaceholder());  // headless: no font
    // A name outside the table also yields a placeholder, not a null pointer.
    EXPECT_TRUE(platform::ui::SpriteLibrary::Get("icon_other")->IsPlaceholder());

    if (!std::filesystem::exists(platform::sdl::SdlEmojiFont::kDefaultPath)) GTEST_SKIP() << "no colour emoji font";
    ASSERT_TRUE(platform::sdl::InstallEmojiPictures(platform::sdl::SdlEmojiFont::kDefaultPath));
    std::shared_ptr<const platform::ui::Sprite> gold = platform::ui::SpriteLibrary::Get("icon_gold");
    ASSERT_FALSE(gold->IsPlaceholder());
    // Red well above blue tells a golden glyph from a grey or white one without depending on the
    // font's exact colours.
    const platform::Color32 middle = gold->GetTexture()->GetPixel(64, 64);
    EXPECT_GT(middle.r, middle.b + 60) << "the coin is golden";
    EXPECT_EQ(gold->GetTexture()->GetPixel(0, 0).a, 0) << "no backdrop: clear around the coin";
}

}  // namespace
