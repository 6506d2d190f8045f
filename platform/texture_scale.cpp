/*
 * Resizes a picture in two one-dimensional passes over premultiplied float pixels. ScaleTexture
 * multiplies colour by alpha, runs Resample along the rows and then along the columns, and divides
 * the alpha out again before rounding to bytes. Each pass chooses averaging or interpolation from
 * its own ratio, so a picture can be averaged in width and interpolated in height.
 */
#include "platform/texture_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {
namespace {

using Pixel = std::array<float, 4>;  // premultiplied r, g, b and alpha, 0..255

// Resamples `count` lines of `from` samples each (stride `step` between samples, `line` between
// lines) to `to` samples: an area average when shrinking, linear interpolation when growing.
std::vector<Pixel> Resample(const std::vector<Pixel>& in, int from, int to, int count, bool alongRows) {
    std::vector<Pixel> out(static_cast<std::size_t>(to) * count);
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    auto at = [&](int line, int i) -> const Pixel& {
        // Both layouts are row-major pictures: along columns, `count` is the picture's width and
        // `line` the column.
        return alongRows ? in[static_cast<std::size_t>(line) * from + i] : in[static_cast<std::size_t>(i) * count + line];
    };
    for (int line = 0; line < count; ++line) {
        for (int o = 0; o < to; ++o) {
            Pixel sum{0, 0, 0, 0};
            if (scale > 1.f) {
                // Output sample o covers start to end of the input, and each input sample weighs
                // as much as its overlap. From 5 to 2 samples the scale is 2.5, so the first
                // output takes weights 1, 1 and 0.5, divided by 2.5.
                const float start = o * scale, end = start + scale;
                for (int i = static_cast<int>(std::floor(start)); i < std::min(from, static_cast<int>(std::ceil(end))); ++i) {
                    const float weight = std::min(end, i + 1.f) - std::max(start, static_cast<float>(i));
                    for (int k = 0; k < 4; ++k) sum[k] += at(line, i)[k] * weight;
                }
                for (float& v : sum) v /= scale;
            } else {
                // Lines up sample centres. From 2 to 4 samples, o = 1 gives x = 0.25: three
                // quarters of sample 0 and one quarter of sample 1. At equal sizes x is o, so
                // samples pass unchanged.
                const float x = std::clamp((o + 0.5f) * scale - 0.5f, 0.f, static_cast<float>(from - 1));
                const int i = static_cast<int>(x);
                const int j = std::min(i + 1, from - 1);
                const float t = x - static_cast<float>(i);
                for (int k = 0; k < 4; ++k) sum[k] = at(line, i)[k] * (1 - t) + at(line, j)[k] * t;
            }
            (alongRows ? out[static_cast<std::size_t>(line) * to + o] : out[static_cast<std::size_t>(o) * count + line]) = sum;
        }
    }
    return out;
}

}  // namespace

Texture ScaleTexture(const Texture& source, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Resample needs at least one input sample, so an empty source must stop here.
    if (source.Empty()) return Texture(width, height);
    const int sw = source.Width(), sh = source.Height();
    std::vector<Pixel> pixels(static_cast<std::size_t>(sw) * sh);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Color32 c = source.Pixels()[i];
        const float a = c.a / 255.f;
        // Colour 200 at alpha 51 is stored as 40; the way back gives 40 * 255 / 51 = 200.
        pixels[i] = {c.r * a, c.g * a, c.b * a, static_cast<float>(c.a)};
    }
    // Rows first (sh lines of sw samples to width), then columns (width lines of sh samples to height).
    std::vector<Pixel> across = Resample(pixels, sw, width, sh, true);
    std::vector<Pixel> done = Resample(across, sh, height, width, false);
    std::vector<Color32> out(done.size());
    for (std::size_t i = 0; i < done.size(); ++i) {
        const float a = done[i][3];
        auto channel = [&](float premultiplied) {
            // Zero alpha leaves no colour to recover and gives black instead of a division by
            // zero. The clamp keeps rounding errors from wrapping in the byte.
            return static_cast<uint8_t>(std::lround(std::clamp(a > 0 ? premultiplied * 255.f / a : 0.f, 0.f, 255.f)));
        };
        out[i] = Color32(channel(done[i][0]), channel(done[i][1]), channel(done[i][2]),
                         static_cast<uint8_t>(std::lround(std::clamp(a, 0.f, 255.f))));
    }
    Texture scaled(width, height);
    scaled.SetPixels(0, 0, width, height, out);
    return scaled;
}

}  // namespace platform
