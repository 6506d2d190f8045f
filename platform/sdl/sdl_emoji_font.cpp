/*
 * Renders emoji glyphs at one bitmap size, crops them to their visible pixels and scales copies of
 * them into text cells. Open starts SDL_ttf and loads the face; Rasterize and RenderCell both go
 * through Glyph, which fills the glyphs_ cache on first use, misses included. Textures hold their
 * rows from the bottom while SDL surfaces start at the top, so rows are flipped on the way in and
 * again on the way out.
 */
#include "platform/sdl/sdl_emoji_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/texture_scale.h"
#include "platform/ui/emoji.h"
#include "platform/ui/sprite.h"

namespace platform::sdl {
namespace {

// The inked part of an ARGB surface as a Texture (rows from the bottom); nothing when blank.
std::optional<Texture> Inked(SDL_Surface* s) {
    // The box starts inside out, so the first pixel with any alpha sets all four edges; a blank
    // surface leaves x1 at -1, below x0, which the check after the loops detects.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    auto row = [&](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch); };
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if ((row(y)[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < x0) return std::nullopt;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const Uint32* src = row(y1 - y);  // bottom row first
        for (int x = 0; x < w; ++x) {
            const Uint32 p = src[x0 + x];
            pixels[static_cast<std::size_t>(y) * w + x] =
                Color32(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                        static_cast<uint8_t>(p >> 24));
        }
    }
    Texture texture(w, h);
    texture.SetPixels(0, 0, w, h, pixels);
    return texture;
}

}  // namespace

std::shared_ptr<SdlEmojiFont> SdlEmojiFont::Open(const std::string& path, std::string* error) {
    if (TTF_Init() != 0) {
        if (error) *error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFont(path.c_str(), kBitmapSize);
    if (!face) {
        if (error) *error = "cannot read the emoji font " + path + ": " + TTF_GetError();
        // TTF_Init counts its calls, so each one that succeeded needs its own TTF_Quit; once an
        // object exists, its destructor does this.
        TTF_Quit();
        return nullptr;
    }
    return std::shared_ptr<SdlEmojiFont>(new SdlEmojiFont(face));
}

SdlEmojiFont::~SdlEmojiFont() {
    // The face has to be closed while SDL_ttf is still running.
    TTF_CloseFont(face_);
    TTF_Quit();
}

bool SdlEmojiFont::Has(char32_t c) const { return TTF_GlyphIsProvided32(face_, c) != 0; }

std::optional<Texture> SdlEmojiFont::Rasterize(char32_t emoji) {
    const Texture* glyph = Glyph(emoji);
    if (!glyph) return std::nullopt;
    return *glyph;
}

const Texture* SdlEmojiFont::Glyph(char32_t emoji) {
    auto it = glyphs_.find(emoji);
    // An entry holding nothing is a remembered miss, so a failed glyph is not rendered again.
    if (it != glyphs_.end()) return it->second ? &*it->second : nullptr;
    std::optional<Texture> glyph;
    if (Has(emoji)) {
        // Colour glyphs keep their own colours; the colour given only tints monochrome ones.
        if (SDL_Surface* drawn = TTF_RenderGlyph32_Blended(face_, emoji, SDL_Color{255, 255, 255, 255})) {
            if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0)) {
                glyph = Inked(argb);
                SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(drawn);
        }
    }
    // Pointers into an unordered_map survive rehashing and no entry is erased here, so the
    // returned address stays valid as long as this object.
    it = glyphs_.emplace(emoji, std::move(glyph)).first;
    return it->second ? &*it->second : nullptr;
}

SDL_Surface* SdlEmojiFont::RenderCell(char32_t c, int pixelSize, int cellWidth, int cellHeight, int baseline) {
    const Texture* glyph = Glyph(c);
    if (!glyph || cellWidth < 1 || cellHeight < 1) return nullptr;
    const float side = ui::kEmojiEm * static_cast<float>(pixelSize);
    // The longer side becomes `side` and the shape is kept: a 136x128 glyph with side 17 gets fit
    // 0.125, so 17x16.
    const float fit = side / static_cast<float>(std::max(glyph->Width(), glyph->Height()));
    const int w = std::max(1, static_cast<int>(std::lround(glyph->Width() * fit)));
    const int h = std::max(1, static_cast<int>(std::lround(glyph->Height() * fit)));
    const Texture scaled = ScaleTexture(*glyph, w, h);
    SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, cellWidth, cellHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!cell) return nullptr;
    SDL_FillRect(cell, nullptr, 0);
    const int centreY = baseline - static_cast<int>(std::lround(ui::kEmojiCentreEm * pixelSize));
    // left goes negative when the emoji is wider than the cell: width 17 in a cell of 10 gives -3,
    // and the loops below skip the pixels outside instead of writing past the row.
    const int left = (cellWidth - w) / 2, top = centreY - h / 2;
    for (int y = 0; y < h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= cellHeight) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(cell->pixels) + ty * cell->pitch);
        for (int x = 0; x < w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= cellWidth) continue;
            const Color32 p = scaled.GetPixel(x, h - 1 - y);  // the texture's rows run from the bottom
            row[tx] = static_cast<Uint32>(p.a) << 24 | static_cast<Uint32>(p.r) << 16 |
                      static_cast<Uint32>(p.g) << 8 | p.b;
        }
    }
    return cell;
}

bool InstallEmojiPictures(const std::string& path, std::string* error) {
    std::shared_ptr<SdlEmojiFont> font = SdlEmojiFont::Open(path, error);
    if (!font) return false;
    ui::SpriteLibrary::SetEmojiRasterizer(std::move(font));
    return true;
}

}  // namespace platform::sdl
