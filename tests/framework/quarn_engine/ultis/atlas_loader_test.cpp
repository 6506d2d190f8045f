// The engine library's sprite and texture caches over a sprite folder written for the test: the
// atlas loader with its two logged errors and its refusal of a name twice, the one-sprite look-up,
// and the texture cache's first-added answer.
#include "framework/quarn_engine/ultis/atlas_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "framework/quarn_engine/ultis/cache_texture_2d.h"
#include "framework/quarn_engine/ultis/resource_extension.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"

namespace {

using namespace QuarnEngine::Ultis;
using platform::LogLevel;

// The output stream is a temporary that closes at the end of its statement, so the whole picture
// is on disk when the function returns and the sprite library can read it straight away. Binary
// mode keeps the PNG bytes unchanged on platforms that translate line ends.
void WritePng(const std::filesystem::path& file, const platform::Texture& picture) {
    const std::vector<uint8_t> png = picture.EncodeToPng();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A run that was killed never reached TearDown, so its leftovers go first; an extra
        // picture from it could change the counts and the name clashes the tests rely on.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "more");
        WritePng(dir / "icons.png", platform::Texture(32, 16));
        std::ofstream(dir / "icons.json") << R"({"sprites": [
            {"name": "gem", "x": 0, "y": 0, "width": 16, "height": 16},
            {"name": "gold", "x": 16, "y": 0, "width": 16, "height": 16}]})";
        WritePng(dir / "more" / "gem.png", platform::Texture(4, 4));  // a second "gem"
        WritePng(dir / "twins.png", platform::Texture(32, 16));
        std::ofstream(dir / "twins.json") << R"({"sprites": [
            {"name": "star", "x": 0, "y": 0, "width": 16, "height": 16},
            {"name": "star", "x": 16, "y": 0, "width": 16, "height": 16}]})";
        // The directory is set through a static call rather than on an object, so each test has to
        // set its own folder before its first look-up.
        platform::ui::SpriteLibrary::SetDirectory(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    platform::Engine engine;
    platform::CapturingLogSink logs;
    // One folder per test: ctest runs the tests of this fixture side by side.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      (std::string("cardgame_atlas_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(AtlasTest, LoadsASheetByNameAndLogsTheExactErrorsForAMissingPathOrName) {
    AtlasLoader loader("icons");
    EXPECT_EQ(loader.atlasCount(), 2);
    ASSERT_NE(loader.getAtlas("gold"), nullptr);
    EXPECT_EQ(loader.getAtlas("gold")->TextureRect(), platform::Rect(16, 0, 16, 16));
    // Nothing logged up to here means that the two errors compared below come from the missing
    // name and the missing path alone.
    EXPECT_TRUE(logs.Lines().empty());

    EXPECT_EQ(loader.getAtlas("ruby"), nullptr);
    // A missing path is logged and not thrown, and the two sprites already loaded stay.
    loader.loadSprite("nowhere");
    EXPECT_EQ(loader.atlasCount(), 2);
    EXPECT_EQ(logs.Messages(LogLevel::Error),
              (std::vector<std::string>{"The Provided atlas `ruby` does not exist!",
                                        "The Provided Base-Atlas Sprite `nowhere` does not exist!"}));
    AtlasLoader empty;
    EXPECT_EQ(empty.atlasCount(), 0);
}

TEST_F(AtlasTest, ANameTwiceInOnePathOrAlreadyLoadedIsRefusedAndAddsNothing) {
    AtlasLoader loader("icons");
    // The folder holds one picture, which takes its sprite name from the file name, and that name
    // came in with the icons sheet.
    EXPECT_THROW(loader.loadSprite("more"), std::invalid_argument) << "its gem is loaded already";
    // Here the clash lies inside the sheet itself. The count below is still 2, so the first star
    // is not kept either.
    EXPECT_THROW(loader.loadSprite("twins"), std::invalid_argument);
    EXPECT_EQ(loader.atlasCount(), 2);
    EXPECT_THROW(AtlasLoader("twins"), std::invalid_argument);
}

TEST_F(AtlasTest, LoadAtlasGivesTheFirstSpriteOfTheNameOrThrows) {
    auto gem = ResourceExtension::LoadAtlas("icons", "gem");
    ASSERT_NE(gem, nullptr);
    // The size tells the two gems apart: 16 by 16 is the one cut from the icons sheet, while the
    // picture under "more" is 4 by 4.
    EXPECT_EQ(gem->Size(), platform::Vector2(16, 16));
    EXPECT_EQ(ResourceExtension::LoadAtlas("twins", "star")->TextureRect().x, 0) << "the first of two";
    EXPECT_THROW(ResourceExtension::LoadAtlas("icons", "ruby"), std::invalid_argument);
    // A missing path throws here, whereas the atlas loader only logs it.
    EXPECT_THROW(ResourceExtension::LoadAtlas("nowhere", "gem"), std::invalid_argument);
}

TEST(CacheTexture2DTest, ANameAddedTwiceGivesTheFirstTextureAdded) {
    CacheTexture2D cache;
    auto first = std::make_shared<platform::Texture>(1, 1);
    first->SetName("hero");
    auto second = std::make_shared<platform::Texture>(2, 2);
    second->SetName("hero");
    // A null texture is accepted without a throw and must not disturb the look-ups that follow.
    cache.addTexture(nullptr);
    cache.addTexture(first);
    cache.addTexture(second);
    // Shared pointers compare by address, so this asks for the very object added first, not just
    // for one with the same name.
    EXPECT_EQ(cache.getTextureByName("hero"), first);
    EXPECT_EQ(cache.getTextureByName("villain"), nullptr);
}

}  // namespace
