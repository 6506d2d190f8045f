// Card portraits: a card's icon address resolves to its emoji on its class's backdrop, through the
// card service's own icon load; what no card owns stays a placeholder. The drawn pictures need the
// colour emoji font and are skipped, saying why, without it.
#include "cards/catalogue/card_portraits.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cards/card_service_fixture.h"
#include "cards/catalogue/card_config_loader.h"
#include "platform/capturing_log_sink.h"
#include "platform/sdl/sdl_emoji_font.h"
#include "platform/ui/sprite.h"
#include "platform/ui/theme.h"

namespace {

using platform::ui::EmojiBackdrop;
using platform::ui::SpriteLibrary;

// Looks only for the file at the default path. Whether the font can be opened and used shows
// later, in the tests that need it.
bool HaveEmojiFont() { return std::filesystem::exists(platform::sdl::SdlEmojiFont::kDefaultPath); }

class CardPortraitsTest : public CardServiceFixture {
protected:
    CardPortraitsTest() {
        auto fox = AddCatalogue("1", 0);
        fox->NameID = "Fire_C_1";
        fox->Class = 3;
        // Portraits is keyed by NameID, not by ID. The address ends in the NameID too, so this key
        // is what ties "CardIcons/Fire/Fire_C_1" to its emoji.
        catalogue_->Portraits["Fire_C_1"] = U'\U0001F98A';
        AddCatalogue("2", 1);  // class 4, NameID Card_2
        catalogue_->Portraits["Card_2"] = U'\U0001F9A1';
    }
};

TEST_F(CardPortraitsTest, IconNamesOfCatalogueCardsResolveToTheirPortraitOnTheirClassColour) {
    const CardPortraits portraits(*catalogue_);
    // The address has three parts: the fixed CardIcons prefix, the folder of the card's class
    // (class 3 is Fire) and the card's NameID.
    std::optional<platform::ui::EmojiPicture> fox = portraits.Picture("CardIcons/Fire/Fire_C_1");
    ASSERT_TRUE(fox);
    EXPECT_EQ(fox->emoji, U'\U0001F98A');
    EXPECT_EQ(fox->backdrop, EmojiBackdrop::Square);
    EXPECT_EQ(fox->tint, platform::ui::Theme::Current().GetColor("class_3"));
    EXPECT_EQ(fox->size, CardPortraits::kPortraitSize);
    // Each address breaks one part of the pattern and must give an empty result, not a near match.
    // The first names a card that exists, so the folder has to be checked against the card's class
    // as well.
    for (const char* name : {"CardIcons/Earth/Fire_C_1",  // the wrong class folder
                             "CardIcons/Fire/Fire_C_9",   // no such card
                             "Cards/Fire/Fire_C_1",       // not a card icon
                             "CardIcons/Fire_C_1", "CardIcons/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(portraits.Picture(name));
    }
}

TEST_F(CardPortraitsTest, TheCardServiceLoadsAPortraitWhenTheFontIsThereAndAPlaceholderWhenNot) {
    CardDataManager& cards = Start();
    engine_.Step(1.0 / 60);  // Start installs the portraits
    // This load has to come before InstallEmojiPictures below. Once the emoji pictures are
    // installed, the same address gives a drawn picture and the placeholder case could no longer
    // be seen.
    auto headless = cards.GetIconCard("1", 0, 1);
    engine_.Step(1.0 / 60);
    ASSERT_TRUE(headless->result);
    // The sprite keeps the address it was asked for even as a placeholder, so the name alone does
    // not tell whether a picture was drawn.
    EXPECT_EQ(headless->result->Name(), "CardIcons/Fire/Fire_C_1");
    EXPECT_TRUE(headless->result->IsPlaceholder()) << "no emoji font installed: the placeholder";

    if (!HaveEmojiFont()) {
        GTEST_SKIP() << "no colour emoji font at " << platform::sdl::SdlEmojiFont::kDefaultPath
                     << " (Debian package fonts-noto-color-emoji): portraits not drawn";
    }
    std::string error;
    ASSERT_TRUE(platform::sdl::InstallEmojiPictures(platform::sdl::SdlEmojiFont::kDefaultPath, &error)) << error;
    // The sink must exist before the loads, since the warning checked at the end is logged while
    // card 404 is loading.
    platform::CapturingLogSink log;
    for (const char* id : {"1", "2", "404"}) {  // 404: the fallback card's icon, here "CardIcons/Earth/Earth_C_1"
        SCOPED_TRACE(id);
        // Card 1 is loaded a second time on purpose: the placeholder it got above must not stick
        // to the address once pictures can be drawn.
        auto load = cards.GetIconCard(id, 0, 1);
        engine_.Step(1.0 / 60);
        // An id that is not in the catalogue still ends as a finished, successful load with a
        // sprite. The missing picture shows only in IsPlaceholder and in the log.
        ASSERT_TRUE(load->operation.IsDone() && !load->operation.Failed());
        ASSERT_TRUE(load->result);
        if (std::string(id) == "404") {
            EXPECT_TRUE(load->result->IsPlaceholder()) << "this catalogue has no Earth_C_1";
            continue;
        }
        ASSERT_FALSE(load->result->IsPlaceholder());
        const platform::Texture& picture = *load->result->GetTexture();
        EXPECT_EQ(picture.Width(), CardPortraits::kPortraitSize);
        // The corner is the class's backdrop, shaded; the middle is the emoji's own colours.
        const platform::Color32 corner = picture.GetPixel(4, CardPortraits::kPortraitSize / 2);
        EXPECT_EQ(corner.a, 255);
        EXPECT_NE(picture.GetPixel(96, 96), corner);
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no picture for 'CardIcons/Earth/Earth_C_1'"));
}

TEST(CardPortraitsShippedTest, EveryShippedPortraitIsAGlyphOfTheEmojiFont) {
    if (!HaveEmojiFont()) GTEST_SKIP() << "no colour emoji font at " << platform::sdl::SdlEmojiFont::kDefaultPath;
    // The data folder is found from the source directory, so the test does not depend on the
    // directory it is run from.
    platform::Result<CardConfigAssets> assets =
        CardConfigLoader::Load(std::filesystem::path(CARDGAME_SOURCE_DIR) / "data" / "cards");
    ASSERT_TRUE(assets) << assets.error().message;
    auto font = platform::sdl::SdlEmojiFont::Open(platform::sdl::SdlEmojiFont::kDefaultPath);
    ASSERT_TRUE(font);
    for (const auto& card : assets->dataCardStatsSO->DataStatsBase) {
        // A card without an entry makes at() throw, which fails the test as well, so this also
        // covers shipped cards that have no portrait at all.
        const char32_t emoji = assets->dataCardStatsSO->Portraits.at(card->NameID);
        EXPECT_TRUE(font->Has(emoji)) << card->NameCard << " (" << card->ID << ") has a portrait the font lacks";
    }
}

}  // namespace
