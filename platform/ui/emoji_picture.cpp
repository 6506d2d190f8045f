/*
 * Paints a square picture in floating-point colour with straight alpha and converts it to 8-bit
 * pixels once at the end. ComposeEmojiPicture works from back to front on one canvas: it shades
 * the backdrop from the coverage and edge distance that Shape reports, lays a blurred, lowered
 * silhouette of the glyph over it as a shadow, then the scaled glyph itself. The order matters
 * because Over blends onto what is already there. Rows run upward, so a larger y is nearer the top
 * of the picture.
 */
#include "platform/ui/emoji_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/texture_scale.h"

namespace platform::ui {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // straight colour 0..1
};

Rgba FromColor(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

Rgba Mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Composites straight colours, so each channel is weighted by its share of alpha and divided by
// the resulting alpha. With both alphas 0.5 the result has 0.5 + 0.5 * 0.5 = 0.75, and the top
// colour counts for 0.5 / 0.75, two thirds. The early return keeps two fully transparent pixels
// from dividing by zero.
Rgba Over(Rgba top, Rgba below) {
    const float a = top.a + below.a * (1 - top.a);
    if (a <= 0) return {};
    auto channel = [&](float t, float b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
    return {channel(top.r, below.r), channel(top.g, below.g), channel(top.b, below.b), a};
}

Color32 ToColor(Rgba c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Share of the glyph square in the picture: larger alone, smaller inside a shape.
float GlyphShare(EmojiBackdrop backdrop) {
    switch (backdrop) {
        case EmojiBackdrop::None: return 0.94f;
        case EmojiBackdrop::Circle: return 0.64f;
        case EmojiBackdrop::Rounded: return 0.7f;
        case EmojiBackdrop::Square: return 0.76f;
    }
    return 0.7f;
}

// How much of pixel (x, y) the shape covers (anti-aliased), and how far it lies inside the
// shape's edge in pixels.
void Shape(EmojiBackdrop backdrop, int size, int x, int y, float& coverage, float& inside) {
    const float fx = x + 0.5f, fy = y + 0.5f, s = static_cast<float>(size);
    if (backdrop == EmojiBackdrop::Circle) {
        // The half pixel off the radius keeps the soft edge within the picture: at size 128 r is
        // 63.5, so the middle pixel of the left column lies about on the edge and gets half
        // coverage.
        const float r = s / 2 - 0.5f;
        const float d = std::hypot(fx - s / 2, fy - s / 2);
        inside = r - d;
    } else if (backdrop == EmojiBackdrop::Rounded) {
        const float r = s * 0.2f;
        // The nearest point of the inner rectangle acts as the corner's centre; along the straight
        // sides this gives the plain distance to the side. In the middle that point is the pixel
        // itself, so inside never exceeds r.
        const float cx = std::clamp(fx, r, s - r), cy = std::clamp(fy, r, s - r);
        inside = std::min(r - std::hypot(fx - cx, fy - cy), std::min({fx, fy, s - fx, s - fy}));
    } else {
        inside = std::min({fx, fy, s - fx, s - fy});
    }
    // Coverage ramps from 0 to 1 across one pixel, from half a pixel outside the edge to half a
    // pixel inside.
    coverage = std::clamp(inside + 0.5f, 0.f, 1.f);
}

// A box blur of an alpha mask, `radius` pixels each way, rows then columns.
std::vector<float> Blur(const std::vector<float>& mask, int size, int radius) {
    if (radius <= 0) return mask;
    std::vector<float> across(mask.size()), out(mask.size());
    // Dividing by the full window even at the borders treats pixels off the picture as empty. A
    // radius of 3 averages 7 pixels per pass.
    const float norm = 1.f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int i = x + k;
                if (i >= 0 && i < size) sum += mask[static_cast<std::size_t>(y) * size + i];
            }
            across[static_cast<std::size_t>(y) * size + x] = sum * norm;
        }
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int j = y + k;
                if (j >= 0 && j < size) sum += across[static_cast<std::size_t>(j) * size + x];
            }
            out[static_cast<std::size_t>(y) * size + x] = sum * norm;
        }
    }
    return out;
}

}  // namespace

std::optional<EmojiBackdrop> ParseEmojiBackdrop(std::string_view text) {
    if (text == "none") return EmojiBackdrop::None;
    if (text == "circle") return EmojiBackdrop::Circle;
    if (text == "rounded") return EmojiBackdrop::Rounded;
    if (text == "square") return EmojiBackdrop::Square;
    return std::nullopt;
}

Texture ComposeEmojiPicture(const EmojiPicture& picture, const Texture* glyph) {
    const int size = std::clamp(picture.size, 8, 1024);
    const float s = static_cast<float>(size);
    std::vector<Rgba> canvas(static_cast<std::size_t>(size) * size);

    if (picture.backdrop != EmojiBackdrop::None) {
        // Lit from above: lighter at the top, darker below, a soft glow behind the glyph and a
        // darker rim (or, for the whole square, a vignette) so the shape reads at any size.
        const Rgba tint = FromColor(picture.tint);
        const Rgba light = Mix(tint, {1, 1, 1, tint.a}, 0.32f), dark = Mix(tint, {0, 0, 0, tint.a}, 0.3f);
        const Rgba glow = Mix(tint, {1, 1, 1, tint.a}, 0.62f);
        const float rim = std::max(1.5f, s * 0.035f);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float coverage = 0, inside = 0;
                Shape(picture.backdrop, size, x, y, coverage, inside);
                if (coverage <= 0) continue;
                const float v = (y + 0.5f) / s;
                Rgba c = Mix(dark, light, v);
                // The distance is 0 slightly above the centre and 1 half a picture away; squaring
                // the remainder makes the glow fall off softly.
                const float d = std::hypot((x + 0.5f) / s - 0.5f, v - 0.54f) / 0.5f;
                const float g = std::max(0.f, 1 - d);
                c = Mix(c, glow, g * g * 0.55f);
                const float edge = picture.backdrop == EmojiBackdrop::Square ? s * 0.09f : rim;
                if (inside < edge) {
                    const float depth = picture.backdrop == EmojiBackdrop::Square ? 0.28f * (1 - inside / edge) : 0.22f;
                    c = Mix(c, {0, 0, 0, c.a}, depth);
                }
                // Coverage goes in last: mixing with glow, which carries the tint's full alpha,
                // would otherwise bring back some of the alpha taken off the edge.
                c.a *= coverage;
                canvas[static_cast<std::size_t>(y) * size + x] = c;
            }
        }
    }

    if (glyph && !glyph->Empty()) {
        // Fitted into its square keeping its proportions, centred.
        const float side = s * GlyphShare(picture.backdrop);
        // The longer side sets the scale. A 136 by 128 glyph on a 128 pixel disc gets a side of
        // 81.92 and becomes 82 by 77, placed at (23, 25).
        const float fit = side / static_cast<float>(std::max(glyph->Width(), glyph->Height()));
        const int gw = std::max(1, static_cast<int>(std::lround(glyph->Width() * fit)));
        const int gh = std::max(1, static_cast<int>(std::lround(glyph->Height() * fit)));
        const Texture scaled = ScaleTexture(*glyph, gw, gh);
        const int ox = (size - gw) / 2, oy = (size - gh) / 2;
        if (picture.backdrop != EmojiBackdrop::None) {
            std::vector<float> mask(canvas.size(), 0.f);
            // Both the drop and the blur radius come to 3 pixels at size 128, and neither goes
            // below 1, so small pictures keep a shadow.
            const int drop = std::max(1, static_cast<int>(std::lround(s * 0.025f)));
            for (int y = 0; y < gh; ++y) {
                for (int x = 0; x < gw; ++x) {
                    const int tx = ox + x, ty = oy + y - drop;
                    if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
                    mask[static_cast<std::size_t>(ty) * size + tx] = scaled.GetPixel(x, y).a / 255.f;
                }
            }
            mask = Blur(mask, size, std::max(1, static_cast<int>(std::lround(s * 0.02f))));
            for (std::size_t i = 0; i < canvas.size(); ++i) {
                if (mask[i] > 0) canvas[i] = Over({0, 0, 0, mask[i] * 0.38f}, canvas[i]);
            }
        }
        for (int y = 0; y < gh; ++y) {
            for (int x = 0; x < gw; ++x) {
                const int tx = ox + x, ty = oy + y;
                if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
                Rgba& below = canvas[static_cast<std::size_t>(ty) * size + tx];
                below = Over(FromColor(scaled.GetPixel(x, y)), below);
            }
        }
    }

    std::vector<Color32> pixels(canvas.size());
    std::transform(canvas.begin(), canvas.end(), pixels.begin(), ToColor);
    Texture out(size, size);
    out.SetPixels(0, 0, size, size, pixels);
    return out;
}

}  // namespace platform::ui
