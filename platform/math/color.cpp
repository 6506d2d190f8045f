/*
 * Converts colours between RGB, HSV and hexadecimal text. Both formatters go through ToByte and
 * AppendByte, while parsing reads digit pairs with HexDigit and assigns the result only once the
 * whole text has proved valid.
 */
#include "platform/math/color.h"

#include <cmath>

namespace platform {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping comes first so the result always fits two hex digits; 0.5 becomes 127.5 and rounds to
// the even 128, written as "80".
int ToByte(float f) { return Mathf::RoundToInt(Mathf::Clamp01(f) * 255.0f); }

void AppendByte(std::string& out, int v) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out.push_back(kDigits[(v >> 4) & 15]);
  out.push_back(kDigits[v & 15]);
}

}  // namespace

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  h = h - std::floor(h);  // hue wraps
  float sector = h * 6.0f;
  // The remainder catches a tiny negative hue such as -1e-9, which wraps to exactly 1.0f and would
  // otherwise give sector 6.
  int i = static_cast<int>(std::floor(sector)) % 6;
  float f = sector - std::floor(sector);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  switch (i) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  float max = Mathf::Max(Mathf::Max(c.r, c.g), c.b);
  float min = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
  float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // Greys have no hue, and leaving here also avoids dividing by a zero delta below.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  if (max == c.r) {
    h = (c.g - c.b) / delta;
  } else if (max == c.g) {
    h = 2.0f + (c.b - c.r) / delta;
  } else {
    h = 4.0f + (c.r - c.g) / delta;
  }
  h /= 6.0f;
  // Hues between magenta and red come out negative: (1, 0, 1) gives -1, then -1/6, and wraps to
  // 5/6.
  if (h < 0.0f) h += 1.0f;
}

bool Color::TryParseHex(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 255, so six digits yield an opaque colour.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]);
    int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = hi * 16 + lo;
  }
  out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
  return true;
}

std::string Color::ToHexRGB(Color c) {
  std::string s;
  AppendByte(s, ToByte(c.r));
  AppendByte(s, ToByte(c.g));
  AppendByte(s, ToByte(c.b));
  return s;
}

std::string Color::ToHexRGBA(Color c) {
  std::string s = ToHexRGB(c);
  AppendByte(s, ToByte(c.a));
  return s;
}

}  // namespace platform
