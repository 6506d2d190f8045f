/*
 * Measures characters and renders them as ARGB surfaces through SDL_ttf, with emoji handed to the
 * emoji font when one is set. Face opens and keeps one TTF face per size and style; Open uses it
 * at the reference size to read ascent and descent, Advance to measure and RenderGlyph to draw.
 * Advances are cached at the reference size and scaled on return, so one entry serves every size.
 */
#include "platform/sdl/sdl_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/emoji.h"

namespace platform::sdl {
namespace {

int TtfStyle(ui::FontStyle style) {
    return (ui::IsBold(style) ? TTF_STYLE_BOLD : 0) | (ui::IsItalic(style) ? TTF_STYLE_ITALIC : 0);
}

bool Drawn(char32_t c) { return c >= 0x20 && c != 0x7F; }

}  // namespace

std::shared_ptr<SdlFont> SdlFont::Open(const std::string& path, std::string* error) {
    if (TTF_Init() != 0) {
        if (error) *error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return nullptr;
    }
    // Made right after TTF_Init succeeds, so that the destructor's TTF_Quit matches it on the
    // failure path too.
    std::shared_ptr<SdlFont> font(new SdlFont(path));
    TTF_Font* reference = font->Face(kReferenceSize, ui::FontStyle::Normal);
    if (!reference) {
        if (error) *error = "cannot read the font " + path + ": " + TTF_GetError();
        return nullptr;  // the destructor quits SDL_ttf again
    }
    font->ascent_ = static_cast<float>(TTF_FontAscent(reference));
    // SDL_ttf gives the descent as a negative number; it is kept positive here.
    font->descent_ = static_cast<float>(-TTF_FontDescent(reference));
    return font;
}

SdlFont::~SdlFont() {
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
    TTF_Quit();
}

TTF_Font* SdlFont::Face(int pixelSize, ui::FontStyle style) {
    // Clamped before the key is built, so a request for 600 shares the face of 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, static_cast<int>(style));
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!face) return nullptr;
    TTF_SetFontStyle(face, TtfStyle(style));
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    faces_.emplace(key, face);
    return face;
}

bool SdlFont::IsColorGlyph(char32_t c) const { return emoji_ && ui::IsEmojiCodepoint(c) && emoji_->Has(c); }

float SdlFont::Advance(char32_t c, float size, ui::FontStyle style) {
    if (emoji_ && ui::IsEmojiModifier(c)) return 0.f;
    if (IsColorGlyph(c)) return ui::kEmojiAdvanceEm * size;
    if (!Drawn(c)) return c == U'\t' ? Advance(U' ', size, style) * 4 : 0.f;
    // The style sits in the low eight bits: U+0041 with style 1 gives 0x4101.
    std::uint64_t key = static_cast<std::uint64_t>(c) << 8 | static_cast<std::uint64_t>(style);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        int advance = 0;
        TTF_Font* face = Face(kReferenceSize, style);
        if (!face || TTF_GlyphMetrics32(face, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
            advance = kReferenceSize / 2;  // a glyph the face lacks still takes room
        }
        it = advances_.emplace(key, static_cast<float>(advance)).first;
    }
    // An advance of 40 at the reference size of 64 becomes 10 at size 16.
    return it->second * size / kReferenceSize;
}

SDL_Surface* SdlFont::RenderGlyph(char32_t c, int pixelSize, ui::FontStyle style) {
    if (!Drawn(c) || (emoji_ && ui::IsEmojiModifier(c))) return nullptr;
    // Opened for emoji too: its height and ascent put them on the same line as the text.
    TTF_Font* face = Face(pixelSize, style);
    if (!face) return nullptr;
    if (IsColorGlyph(c)) {
        // The same cell as a glyph of this face: the advance by the line's height.
        const int width = std::max(1, static_cast<int>(std::lround(Advance(c, static_cast<float>(pixelSize), style))));
        return emoji_->RenderCell(c, pixelSize, width, TTF_FontHeight(face), TTF_FontAscent(face));
    }
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(face, c, SDL_Color{255, 255, 255, 255});
    if (!glyph) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyph);
    return rgba;
}

}  // namespace platform::sdl
