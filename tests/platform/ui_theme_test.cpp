// The theme file: the shipped one reads cleanly, bad files name the member at fault, and lookups
// fall back instead of failing.

#include <gtest/gtest.h>

#include <string>

#include "platform/asset_root.h"
#include "platform/ui/theme.h"

namespace platform::ui {
namespace {

TEST(Theme, ShippedFileReadsAndMatchesTheBuiltIn) {
    Result<Theme> shipped = Theme::LoadFromFile(AssetRoot::Resolve(Theme::kDefaultPath));
    ASSERT_TRUE(shipped.ok()) << shipped.error().message;
    Theme builtIn = Theme::BuiltIn();
    // Rarity colours must equal the built-in ones, while the class colours below need only exist.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "rarity_" + std::to_string(i);
        EXPECT_TRUE(shipped->HasColor(name)) << name;
        EXPECT_EQ(shipped->GetColor(name), builtIn.GetColor(name)) << name;
    }
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(shipped->HasColor("class_" + std::to_string(i)));
    EXPECT_GT(shipped->GetConstant("button_height"), 44.f) << "buttons must stay large enough to tap";
}

// A style is looked up by kind, state and optional variation. The checks cover what a state
// inherits from normal, what a variation overrides, and what happens when both apply.
TEST(Theme, StatesAndVariationsInheritAndOverride) {
    Result<Theme> theme = Theme::LoadFromFile(AssetRoot::Resolve(Theme::kDefaultPath));
    ASSERT_TRUE(theme.ok()) << theme.error().message;
    const StyleBox& normal = theme->GetStyle("button", StyleState::Normal);
    const StyleBox& pressed = theme->GetStyle("button", StyleState::Pressed);
    const StyleBox& danger = theme->GetStyle("button", StyleState::Normal, "danger");
    const StyleBox& dangerDisabled = theme->GetStyle("button", StyleState::Disabled, "danger");
    EXPECT_EQ(pressed.cornerRadius, normal.cornerRadius) << "a state keeps what it does not change";
    EXPECT_NE(pressed.gradientBottom, normal.gradientBottom);
    EXPECT_EQ(danger.gradientBottom, theme->GetColor("danger"));
    EXPECT_EQ(dangerDisabled.textStyle, "button_disabled") << "the kind's disabled state reaches variations";
    // Unknown names fall back rather than fail.
    EXPECT_EQ(theme->GetStyle("button", StyleState::Focus, "no_such").borderColor,
              theme->GetStyle("button", StyleState::Focus).borderColor);
    // An unknown kind gets the panel's style, and an unknown colour gets a fixed marker colour.
    EXPECT_EQ(theme->GetStyle("no_such_kind"), theme->GetStyle("panel"));
    EXPECT_EQ(theme->GetColor("no_such_colour"), Theme::kMissingColor);
}

// Most cases damage the shipped file in one place, so the rest stays valid and the error can only
// come from that edit.
TEST(Theme, BadFilesNameTheMemberAtFault) {
    const std::string shipped = *AssetRoot::ReadText(AssetRoot::Resolve(Theme::kDefaultPath));
    // Works on a fresh copy for each call and changes only the first match. The searched text must
    // equal the file's, spacing and line breaks included, and its first occurrence must lie in the
    // style the case expects: the first "margin": 3, has to be the one in styles.bar.normal.
    // Reordering or reformatting the theme file can therefore require changes here.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = shipped;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // The expected text is a fragment of the message, usually the dotted path to the member, with
    // an index for list items: gradient[0] is the first colour of the gradient.
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"{", "theme.json: "},
        {"[]", "must be an object"},
        {replaced("\"hover\": {\"gradient\": [\"accent_lighter\"", "\"hover\": {\"gradient\": [\"acent\""),
         "styles.button.hover.gradient[0]: unknown colour 'acent'"},
        {replaced("\"radius\": \"radius_button\"", "\"radius\": \"radius_buton\""),
         "styles.button.normal.radius: unknown constant 'radius_buton'"},
        {replaced("\"rarity_3\": \"#A95CF2\"", "\"rarity_3\": \"#A95CF\""), "palette.rarity_3: '#A95CF' is not"},
        {replaced("\"class_10\": \"#E5589A\",\n    \"class_11\": \"#A08A72\"", "\"class_10\": \"#E5589A\""),
         "palette: missing colour 'class_11'"},
        {replaced("\"hover\": {\"bg\": \"panel\"}", "\"hovered\": {\"bg\": \"panel\"}"),
         "styles.tab.hovered: unknown state"},
        {replaced("\"margin\": 3,", "\"margn\": 3,"), "styles.bar.normal.margn: unknown member"},
        {replaced("\"border_width\": 3,", "\"border_width\": -3,"), "styles.card_frame.normal.border_width: must not be negative"},
    };
    for (const Case& c : cases) {
        Result<Theme> theme = Theme::Parse(c.text, "theme.json");
        // Stops here on success, since the lines below read the error.
        ASSERT_FALSE(theme.ok()) << c.expected;
        EXPECT_NE(theme.error().message.find(c.expected), std::string::npos) << theme.error().message;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. The prefix is the name given to Parse as its second argument.
        EXPECT_EQ(theme.error().message.rfind("theme.json: ", 0), 0u) << theme.error().message;
    }
}

// The current theme is shared by the whole process, so the test first installs a known one and
// does not depend on which tests ran earlier.
TEST(Theme, LoadCurrentKeepsTheThemeOnError) {
    Theme::SetCurrent(Theme::BuiltIn());
    // Held by value, so the comparison after the failed load is with the earlier colour and not
    // with whatever the theme holds by then.
    const Color32 accent = Theme::Current().GetColor("accent");
    EXPECT_FALSE(Theme::LoadCurrent("no/such/theme.json").ok());
    EXPECT_EQ(Theme::Current().GetColor("accent"), accent);
}

}  // namespace
}  // namespace platform::ui
