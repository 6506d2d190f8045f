/*
 * Judges a finished picture by counting pixels: first how many colours it holds, then, when a
 * drawing without text is given, how many pixels the text changed. The first check to fail
 * supplies the verdict's message; a default verdict is a pass.
 */
#include "gallery/picture_checks.h"

#include <unordered_set>

namespace gallery {

std::size_t DistinctColors(const platform::Texture& picture) {
    std::unordered_set<std::uint32_t> colors;
    // Packs red, green and blue into one 24-bit key, so (1, 2, 3) becomes 0x010203; alpha is left
    // out, as in DifferingPixels.
    for (const platform::Color32& c : picture.Pixels())
        colors.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    return colors.size();
}

std::size_t DifferingPixels(const platform::Texture& a, const platform::Texture& b) {
    // With unequal sizes every pixel of `a` counts as differing, and the loop below never indexes
    // past `b`.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Pixels().size();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const platform::Color32 p = a.Pixels()[i], q = b.Pixels()[i];
        if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
    }
    return differing;
}

PictureVerdict Judge(const platform::Texture& picture, const platform::Texture* withoutText, std::size_t glyphsDrawn) {
    const std::size_t colors = DistinctColors(picture);
    if (colors < kMinDistinctColors)
        return {false, "nearly blank: " + std::to_string(colors) + " distinct colours (at least " +
                           std::to_string(kMinDistinctColors) + " expected)"};
    if (withoutText) {
        if (glyphsDrawn == 0) return {false, "no text was drawn"};
        const std::size_t textPixels = DifferingPixels(picture, *withoutText);
        if (textPixels < kMinTextPixels)
            return {false, "its text did not show: " + std::to_string(textPixels) +
                               " pixels differ from the drawing without a font"};
    }
    return {};
}

}  // namespace gallery
