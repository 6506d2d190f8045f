#pragma once
// SdlEmojiFont: the colour emoji font (Noto Color Emoji) read with SDL_ttf, for pictures made of
// emoji (as the sprite library's EmojiRasterizer) and for emoji inside UI text (through SdlFont).
//
// The font holds bitmaps of one size only, so it is opened at that size (109 px) and its glyphs
// are scaled by us: each glyph is rendered once, cropped to its ink and kept; smaller copies are
// made from that. SDL_ttf needs no video subsystem, so this works offscreen and headless.
//
//     std::string error;
//     if (!InstallEmojiPictures(SdlEmojiFont::kDefaultPath, &error)) Log::Warning(error);

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/ui/emoji_rasterizer.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class SdlEmojiFont final : public ui::EmojiRasterizer {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The one size the font's bitmaps are drawn at.
    static constexpr int kBitmapSize = 109;

    // The font at `path`, or nullptr (with `error` set) when it cannot be read.
    static std::shared_ptr<SdlEmojiFont> Open(const std::string& path, std::string* error = nullptr);
    ~SdlEmojiFont() override;
    SdlEmojiFont(const SdlEmojiFont&) = delete;
    SdlEmojiFont& operator=(const SdlEmojiFont&) = delete;

    // Whether the font has a glyph for `c`.
    bool Has(char32_t c) const;
    std::optional<Texture> Rasterize(char32_t emoji) override;
    // A text cell for SdlFont: `cellWidth` x `cellHeight` ARGB pixels, transparent, with the emoji
    // drawn in colour in a square of kEmojiEm x `pixelSize` centred kEmojiCentreEm above the
    // baseline (`baseline` pixels below the cell's top). Null when the font lacks it. Caller frees.
    SDL_Surface* RenderCell(char32_t c, int pixelSize, int cellWidth, int cellHeight, int baseline);

private:
    explicit SdlEmojiFont(TTF_Font* face) : face_(face) {}
    // The kept bitmap of `c`, made on first use; null when the font lacks it.
    const Texture* Glyph(char32_t c);

    TTF_Font* face_;
    std::unordered_map<char32_t, std::optional<Texture>> glyphs_;  // nothing: the font lacks it
};

// Opens the emoji font and installs it as the current engine's sprite rasteriser, so that
// pictures made of emoji are drawn from then on, headless included. False (with `error` set,
// nothing changed) when the font cannot be read. Install it before screens ask for their
// pictures: a sprite handed out as a placeholder stays one.
bool InstallEmojiPictures(const std::string& path, std::string* error = nullptr);

}  // namespace platform::sdl
