// The game's pictures in the real main scene: every sprite name the code writes out and every one
// the templates and the code ask for on the way from the hub through a battle resolves to a
// picture of the icon table (or a sprite file or the card art); none draws as the sprite
// library's placeholder.
#include <gtest/gtest.h>

#include <string_view>
#include <set>
#include <string>

#include "home/hub_battle_fixture.h"
#include "platform/capturing_log_sink.h"
#include "platform/templates.h"
#include "platform/ui/sprite.h"
#include "platform/ui/theme.h"
#include "support/source_scan.h"

namespace {

constexpr const char* kNoPicture = "no picture for '";

// The names of the "no picture" warnings logged so far.
std::set<std::string> Placeholders(const platform::CapturingLogSink& log) {
    std::set<std::string> out;
    for (const std::string& line : log.Messages(platform::LogLevel::Warning)) {
        const auto at = line.find(kNoPicture);
        if (at == std::string::npos) continue;
        const auto from = at + std::string(kNoPicture).size();
        out.insert(line.substr(from, line.find('\'', from) - from));
    }
    return out;
}

// Every text literal of the game's code shaped like a sprite name: the icons ("icon_..."), the
// battle's and the card service's picture tables and the avatars. (Not the flags: a leaderboard row
// shows the region's code as text where there is no flag picture, and hides the picture.)
bool SpriteShaped(std::string_view s) {
    const auto allowed = [&](std::string_view chars) {
        return !s.empty() && s.back() != '/' && s.back() != '_' && s.find_first_not_of(chars) == std::string_view::npos;
    };
    constexpr std::string_view kName = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_/";
    if (s.starts_with("icon_")) return allowed("abcdefghijklmnopqrstuvwxyz0123456789_");
    if (s.starts_with("Battle/") || s.starts_with("Cards/") || s.starts_with("CardStore/")) return allowed(kName);
    if (s.starts_with("Avartar/")) return s.size() > 8 && allowed("Avartar/0123456789");
    return false;
}

class GamePicturesTest : public HubBattleFixture {};

TEST_F(GamePicturesTest, EverySpriteNameTheCodeWritesOutHasAPicture) {
    platform::CapturingLogSink log;
    LoadMain();
    // The names that are a theme style or constant, a template or a device notification's
    // resource are not pictures.
    const std::set<std::string> notPictures = {"icon_0", "icon_1"};  // the local notification's icons
    const platform::ui::Theme& theme = platform::ui::Theme::Current();
    int looked = 0;
    for (const std::string& name : source_scan::Literals(SpriteShaped)) {
        if (notPictures.count(name) || engine.Templates().Has(name) || theme.HasStyle(name) || theme.Constants().count(name)) {
            continue;
        }
        platform::ui::SpriteLibrary::Get(name);
        ++looked;
    }
    EXPECT_GT(looked, 50);
    for (const std::string& name : Placeholders(log)) ADD_FAILURE() << "drawn as a placeholder: " << name;
}

// What the templates and the code ask for at run time (computed names included): the hub, the
// deck builder, the search, a whole battle and its result.
TEST_F(GamePicturesTest, AHubToBattleRunDrawsNoPlaceholder) {
    platform::CapturingLogSink log;
    LoadAsFighter();
    ASSERT_TRUE(OpenTheSearch());
    bool won = false;
    ASSERT_TRUE(PlayTheBattle(won));
    Step(40);  // the result dialog
    for (const std::string& name : Placeholders(log)) ADD_FAILURE() << "drawn as a placeholder: " << name;
}

}  // namespace
