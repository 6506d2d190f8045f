#pragma once
// Theme: the game's look as data (data/ui/theme.json): a palette of named colours, spacing and
// radius constants, font sizes, text styles, and a flat style box per widget kind, state and
// variation. Screens name styles ("button", "primary"); they never write a colour.
//
//     const Theme& theme = Theme::Current();
//     Color32 gold = theme.GetColor("gold");
//     const StyleBox& box = theme.GetStyle("button", StyleState::Pressed, "primary");
//
// Current() is the loaded theme: on first use it reads data/ui/theme.json from the asset root;
// when that file is missing or bad it logs the problem once and keeps the built-in fallback, so
// a screen always draws. Lookups never fail: an unknown colour is a loud magenta, an unknown
// constant or font size 0 plus a warning, an unknown style the kind's (or the panel's) normal box.
//
// File shape (states and variations inherit: a state from the kind's "normal", a variation's
// state from the same variation's "normal" and then from the kind's state):
//     { "palette": {"accent": "#FF9A3C", ...}, "constants": {"radius_button": 14, ...},
//       "font_sizes": {"title": 40, ...},
//       "text_styles": {"title": {"size": "title", "color": "text", "bold": true}, ...},
//       "styles": {"button": {"normal": {"bg": "accent", "gradient": ["accent_light", "accent"],
//                                       "border": "accent_dark", "border_width": 2,
//                                       "radius": "radius_button", "margin": 12,
//                                       "shadow": {"color": "#0008", "offset": [0, -4], "size": 8},
//                                       "text": "button"},
//                             "pressed": {"bg": "accent_dark"},
//                             "variations": {"danger": {"normal": {"bg": "danger"}}}}}}
// A colour is a palette name or "#RRGGBB" / "#RRGGBBAA"; a number may be a constant's name.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/math/color32.h"
#include "platform/math/vector2.h"
#include "platform/result.h"
#include "platform/ui/font_metrics.h"

namespace platform::ui {

enum class StyleState { Normal, Hover, Pressed, Disabled, Focus };

// The state's key in the theme file ("normal", "hover", "pressed", "disabled", "focus").
const char* ToString(StyleState state);

// A flat box: a fill (optionally a vertical gradient), a border, round corners, a soft shadow
// below it, and the margin its content keeps from the edges.
struct StyleBox {
    Color32 background{255, 255, 255, 255};
    bool gradient = false;
    Color32 gradientTop{255, 255, 255, 255};  // with `gradient`: top and bottom colours of the fill
    Color32 gradientBottom{255, 255, 255, 255};
    Color32 borderColor{0, 0, 0, 0};
    float borderWidth = 0;
    float cornerRadius = 0;
    Color32 shadowColor{0, 0, 0, 0};
    Vector2 shadowOffset{0, 0};  // in UI units, y up (negative: below)
    float shadowSize = 0;        // how far the shadow's soft edge reaches
    float contentMargin = 0;     // inside the border, on every side
    std::string textStyle;       // the text style of the content (labels on buttons, tabs...)

    bool HasShadow() const { return shadowSize > 0 && shadowColor.a > 0; }
    bool HasBorder() const { return borderWidth > 0 && borderColor.a > 0; }
    friend bool operator==(const StyleBox&, const StyleBox&) = default;
};

// How a label of a named style draws.
struct TextStyle {
    float size = 24;
    Color32 color{255, 255, 255, 255};
    FontStyle fontStyle = FontStyle::Normal;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class Theme {
public:
    static constexpr std::string_view kDefaultPath = "data/ui/theme.json";
    static constexpr Color32 kMissingColor{255, 0, 255, 255};

    // The loaded theme (see above).
    static const Theme& Current();
    // Replaces the current theme (tests, a theme switch).
    static void SetCurrent(Theme theme);
    // Reads `path` and makes it current; on an error the current theme stays.
    [[nodiscard]] static Status LoadCurrent(const std::filesystem::path& path);

    // The theme a build falls back on: every colour, constant and style the game names.
    static Theme BuiltIn();
    // Reads a theme file; errors name the file and the member ("styles.button.pressed.bg: ...").
    [[nodiscard]] static Result<Theme> LoadFromFile(const std::filesystem::path& path);
    // The same from text; `source` names it in errors.
    [[nodiscard]] static Result<Theme> Parse(std::string_view text, std::string_view source);

    Color32 GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    float GetConstant(std::string_view name) const;
    float GetFontSize(std::string_view name) const;
    // A named text style; an unknown name gives the "body" style.
    const TextStyle& GetTextStyle(std::string_view name) const;
    // The box of `kind` in `state` with `variation` ("" for none), falling back to the variation's
    // normal box, then the kind's box of that state, then the kind's normal, then the panel's.
    const StyleBox& GetStyle(std::string_view kind, StyleState state = StyleState::Normal,
                             std::string_view variation = {}) const;
    bool HasStyle(std::string_view kind, std::string_view variation = {}) const;

    // Every name, for sheets and checks.
    const std::map<std::string, Color32, std::less<>>& Palette() const { return palette_; }
    const std::map<std::string, float, std::less<>>& Constants() const { return constants_; }

private:
    struct Variation {
        std::map<StyleState, StyleBox> states;  // always holds Normal
    };
    struct Kind {
        Variation base;
        std::map<std::string, Variation, std::less<>> variations;
    };
    friend class ThemeReader;

    std::map<std::string, Color32, std::less<>> palette_;
    std::map<std::string, float, std::less<>> constants_;
    std::map<std::string, float, std::less<>> fontSizes_;
    std::map<std::string, TextStyle, std::less<>> textStyles_;
    std::map<std::string, Kind, std::less<>> kinds_;
    StyleBox fallbackBox_;
    TextStyle fallbackText_;
};

}  // namespace platform::ui
