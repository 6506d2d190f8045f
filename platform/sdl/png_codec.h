#pragma once
// PNG encoding and decoding for platform::Texture, done with SDL_image.
// Internal to the platform: callers use Texture::EncodeToPng / DecodePng. No SDL in here.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::sdl {

// Pixels as PNG files hold them: rows from the top, 4 bytes r, g, b, a per pixel.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// The decoded image, or nothing when the bytes are not a readable picture.
std::optional<RgbaImage> DecodePng(std::span<const uint8_t> bytes);
// The decoded PNG or JPEG picture (no other format), or nothing.
std::optional<RgbaImage> DecodePngOrJpeg(std::span<const uint8_t> bytes);
// PNG bytes of `image`; empty when encoding fails.
std::vector<uint8_t> EncodePng(const RgbaImage& image);
// JPEG bytes of `image` at `quality` (0 to 100; alpha is dropped); empty when encoding fails.
std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality);

}  // namespace platform::sdl
