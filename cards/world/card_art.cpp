/*
 * Paints small card textures pixel by pixel from theme colours and hands them out as shared,
 * read-only pictures. The public methods turn a rarity or index into two colours and pass them
 * with a painter to Cached, which runs the painter only for a combination it has not seen. That
 * cache is one static map without a lock, and its entries stay for the life of the program.
 */
#include "cards/world/card_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/theme.h"

namespace {

using platform::Color32;
using platform::Texture;

constexpr int kRarities = 6;

Color32 ThemeColor(const std::string& name) { return platform::ui::Theme::Current().GetColor(name); }
// Out-of-range rarities take the nearest end: -1 reads rarity_0 and 9 reads rarity_5.
Color32 Rarity(int rarity) { return ThemeColor("rarity_" + std::to_string(std::clamp(rarity, 0, kRarities - 1))); }
Color32 RarityDark(int rarity) {
    return ThemeColor("rarity_" + std::to_string(std::clamp(rarity, 0, kRarities - 1)) + "_dark");
}
Color32 WithAlpha(Color32 c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

enum class Kind { Frame, Face, Back, Skin, Glow };

// One painted picture per kind, index and the colours it was painted from.
CardArt::TexturePtr Cached(Kind kind, int index, Color32 a, Color32 b, Texture (*paint)(Color32, Color32, int)) {
    using Key = std::tuple<int, int, std::uint32_t, std::uint32_t>;
    static std::map<Key, CardArt::TexturePtr> cache;
    // The colours are part of the key, so a new theme misses the old entries. Red is widened
    // before the shift because 200 << 24 does not fit a 32-bit int.
    auto pack = [](Color32 c) { return (std::uint32_t(c.r) << 24) | (c.g << 16) | (c.b << 8) | c.a; };
    const Key key{static_cast<int>(kind), index, pack(a), pack(b)};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto texture = std::make_shared<const Texture>(paint(a, b, index));
    cache.emplace(key, texture);
    return texture;
}

constexpr int kCardW = 40, kCardH = 58;

Texture PaintFrame(Color32 edge, Color32 inner, int) {
    Texture t(kCardW, kCardH, {0, 0, 0, 0});
    for (int y = 0; y < kCardH; ++y) {
        for (int x = 0; x < kCardW; ++x) {
            // Distance to the nearest edge: 0 to 2 is the border, 3 the inner line, and from 4 on
            // the clear fill stays.
            const int d = std::min({x, y, kCardW - 1 - x, kCardH - 1 - y});
            if (d < 3) t.SetPixel(x, y, edge);
            else if (d == 3) t.SetPixel(x, y, inner);
        }
    }
    return t;
}

Texture PaintFace(Color32 top, Color32 bottom, int) {
    Texture t(kCardW, kCardH);
    for (int y = 0; y < kCardH; ++y) {
        // Dividing by the height less one makes the last row reach exactly 1, the pure top colour.
        const Color32 row = Color32::Lerp(bottom, top, static_cast<float>(y) / (kCardH - 1));
        for (int x = 0; x < kCardW; ++x) t.SetPixel(x, y, row);
    }
    return t;
}

Texture PaintBack(Color32 line, Color32 fill, int) {
    Texture t(kCardW, kCardH, fill);
    for (int y = 0; y < kCardH; ++y) {
        for (int x = 0; x < kCardW; ++x) {
            const int d = std::min({x, y, kCardW - 1 - x, kCardH - 1 - y});
            // Adding 64, a multiple of 8, keeps x - y positive (the lowest is 0 - 57) without
            // moving the lines.
            if (d < 2 || ((x + y) % 8 == 0) || ((x - y + 64) % 8 == 0)) t.SetPixel(x, y, line);
        }
    }
    return t;
}

constexpr int kPackW = 52, kPackH = 76;

Texture PaintSkin(Color32 body, Color32 dark, int index) {
    // Index 8, for example, has the colours of rarity 2 plus stripes.
    const bool striped = index >= kRarities;
    Texture t(kPackW, kPackH, body);
    for (int y = 0; y < kPackH; ++y) {
        for (int x = 0; x < kPackW; ++x) {
            const int d = std::min({x, y, kPackW - 1 - x, kPackH - 1 - y});
            const bool band = y > kPackH - 12 || y < 8;  // the crimped ends
            if (d < 2 || band || (striped && (x + y) % 10 < 3)) t.SetPixel(x, y, dark);
        }
    }
    return t;
}

Texture PaintGlow(Color32 colour, Color32, int) {
    constexpr int kSize = 48;
    Texture t(kSize, kSize, {0, 0, 0, 0});
    const float c = (kSize - 1) / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The radius is 1 at the middle of an edge and more in the corners, where the clamp
            // gives zero alpha. Halfway out, a is 0.5 and alpha 0.5 * 0.5 * 200 = 50.
            const float r = std::hypot(x - c, y - c) / c;
            const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            t.SetPixel(x, y, WithAlpha(colour, static_cast<std::uint8_t>(a * a * 200)));
        }
    }
    return t;
}

}  // namespace

CardArt::TexturePtr CardArt::Frame(int rarity) {
    return Cached(Kind::Frame, rarity, Rarity(rarity), RarityDark(rarity), PaintFrame);
}
CardArt::TexturePtr CardArt::Face(int rarity) {
    return Cached(Kind::Face, rarity, RarityDark(rarity), ThemeColor("panel_dark"), PaintFace);
}
CardArt::TexturePtr CardArt::Back(int rarity) {
    return Cached(Kind::Back, rarity, Rarity(rarity), RarityDark(rarity), PaintBack);
}
CardArt::TexturePtr CardArt::PackSkin(int index) {
    // The remainder of a negative index is negative, so it is shifted and reduced again: -1
    // becomes 11.
    index = ((index % kPackSkins) + kPackSkins) % kPackSkins;
    return Cached(Kind::Skin, index, Rarity(index % kRarities), RarityDark(index % kRarities), PaintSkin);
}
CardArt::TexturePtr CardArt::Glow(int rarity) {
    return Cached(Kind::Glow, rarity, rarity >= 5 ? ThemeColor("rarity_5_glow") : Rarity(rarity), {}, PaintGlow);
}
