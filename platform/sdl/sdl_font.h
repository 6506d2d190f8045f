#pragma once
// SdlFont: the UI font read with SDL_ttf: metrics for text layout and white glyph bitmaps for the
// renderer. Sizes are pixels (em height); bold and italic are the face's synthetic styles.
//
// One TTF face is opened per pixel size and style actually used; metrics come from a face at a
// fixed reference size, scaled, so layouts do not depend on the sizes drawn at. With an emoji
// font set, emoji characters come from it in colour (IsColorGlyph) and the parts of emoji
// sequences that draw nothing take no room.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_emoji_font.h"
#include "platform/ui/font_metrics.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class SdlFont {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The font at `path`, or nullptr (with `error` set) when it cannot be read.
    static std::shared_ptr<SdlFont> Open(const std::string& path, std::string* error = nullptr);
    ~SdlFont();
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    float Advance(char32_t codepoint, float size, ui::FontStyle style);
    float Ascent(float size) const { return ascent_ * size / kReferenceSize; }
    float Descent(float size) const { return descent_ * size / kReferenceSize; }

    // A white glyph on transparent ground, as wide as its advance and as tall as the face's line
    // (ascent over descent) at `pixelSize`; nullptr for a glyph the face cannot draw. Caller frees.
    SDL_Surface* RenderGlyph(char32_t codepoint, int pixelSize, ui::FontStyle style);
    // Whether RenderGlyph draws `codepoint` in its own colours (an emoji) rather than white.
    bool IsColorGlyph(char32_t codepoint) const;
    // Where emoji come from (null: from this face, as any character).
    void SetEmojiFont(std::shared_ptr<SdlEmojiFont> emoji) { emoji_ = std::move(emoji); }

private:
    static constexpr int kReferenceSize = 64;
    explicit SdlFont(std::string path) : path_(std::move(path)) {}
    TTF_Font* Face(int pixelSize, ui::FontStyle style);

    std::string path_;
    std::shared_ptr<SdlEmojiFont> emoji_;
    std::map<std::pair<int, int>, TTF_Font*> faces_;
    std::unordered_map<std::uint64_t, float> advances_;  // at the reference size
    float ascent_ = 0, descent_ = 0;
};

// Layout metrics from an SdlFont, for ui::SetFontMetrics.
class SdlFontMetrics final : public ui::FontMetrics {
public:
    explicit SdlFontMetrics(std::shared_ptr<SdlFont> font) : font_(std::move(font)) {}
    float Advance(char32_t codepoint, float size, ui::FontStyle style) const override {
        return font_->Advance(codepoint, size, style);
    }
    float Ascent(float size) const override { return font_->Ascent(size); }
    float Descent(float size) const override { return font_->Descent(size); }

private:
    std::shared_ptr<SdlFont> font_;
};

}  // namespace platform::sdl
