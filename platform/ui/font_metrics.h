#pragma once
// FontMetrics: how wide characters are and how tall lines are, for laying out UI text.
//
// Text is laid out in canvas units; a font size is the em height in those units. Headless runs use
// ApproximateFontMetrics (fixed proportions close to DejaVu Sans, no files read), so layouts are the
// same on every machine. The window and the screenshot renderer install metrics read from the real
// font (SetFontMetrics) so that what is measured is what is drawn; labels lay themselves out again
// when the installed metrics change (FontMetricsGeneration).

#include <cstdint>
#include <memory>

namespace platform::ui {

enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

inline FontStyle MakeFontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}
inline bool IsBold(FontStyle s) { return (static_cast<int>(s) & 1) != 0; }
inline bool IsItalic(FontStyle s) { return (static_cast<int>(s) & 2) != 0; }

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Horizontal advance of one character at `size`.
    virtual float Advance(char32_t codepoint, float size, FontStyle style) const = 0;
    // Height above the baseline at `size`.
    virtual float Ascent(float size) const = 0;
    // Depth below the baseline at `size` (positive).
    virtual float Descent(float size) const = 0;
    // Distance between the baselines of two lines at `size` before line spacing.
    float LineHeight(float size) const { return Ascent(size) + Descent(size); }
};

// Fixed proportions of a sans-serif face; needs no font file.
class ApproximateFontMetrics final : public FontMetrics {
public:
    float Advance(char32_t codepoint, float size, FontStyle style) const override;
    float Ascent(float size) const override { return size * 0.93f; }
    float Descent(float size) const override { return size * 0.24f; }
};

// The metrics labels lay out with (ApproximateFontMetrics until something installs others).
const FontMetrics& CurrentFontMetrics();
// Installs metrics for every label; nullptr goes back to the approximate ones.
void SetFontMetrics(std::shared_ptr<const FontMetrics> metrics);
// Moves whenever SetFontMetrics is called.
std::uint64_t FontMetricsGeneration();

}  // namespace platform::ui
