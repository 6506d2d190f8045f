#pragma once
// Color: linear RGBA with float channels, nominally 0..1 (values outside are kept, not clamped).
//
// Arithmetic is per channel, including alpha. == is approximate like Vector4. The named colours
// are the engine's palette (note that yellow is slightly orange: 1, 0.92, 0.016).

#include <cassert>
#include <string>
#include <string_view>

#include "platform/math/mathf.h"
#include "platform/math/vector4.h"

namespace platform {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const { return {r, g, b, a}; }

  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color white;
  static const Color black;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  // Channel by index 0..3 (r, g, b, a; asserts on other indices).
  float& operator[](int i) {
    assert(i >= 0 && i < 4 && "Color index must be 0..3");
    return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 4 && "Color index must be 0..3");
    return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
  }

  // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Colour from hue, saturation and value (each 0..1, hue wraps); alpha 1.
  static Color HSVToRGB(float h, float s, float v);
  // Hue, saturation and value (each 0..1) of the colour's RGB.
  static void RGBToHSV(Color c, float& h, float& s, float& v);

  // Parses "RRGGBB" or "RRGGBBAA" hexadecimal (case-insensitive, optional leading '#');
  // alpha is 1 when absent. Returns false and leaves `out` alone for anything else.
  static bool TryParseHex(std::string_view text, Color& out);
  // "RRGGBB" / "RRGGBBAA" in upper case, channels clamped to 0..1 and rounded to 0..255.
  static std::string ToHexRGB(Color c);
  static std::string ToHexRGBA(Color c);
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

inline Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
inline Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
inline Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
inline Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
inline Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
inline Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
inline bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
inline bool operator!=(Color x, Color y) { return !(x == y); }

}  // namespace platform
