#pragma once
// Texture: a block of RGBA pixels in memory, the picture type of the whole platform.
//
// Rows count from the bottom, as screen points do: pixel (0, 0) is the lower-left corner.
// Sprites, screen captures and painted pictures are all Textures; the renderer uploads a
// texture again whenever its Version() has moved since the last upload, so writes show
// on the next drawn frame without any explicit "apply". A drawing that writes many pixels a
// frame can ask for its uploads itself instead (SetUploadOnApply): its writes then wait for
// Apply(), which moves the version once for all of them.
//
//   platform::Texture t(4, 4, {255, 0, 0, 255});
//   t.SetPixel(1, 2, {0, 0, 255, 255});
//   std::vector<uint8_t> png = t.EncodeToPng();
//   auto back = platform::Texture::DecodePng(png);   // std::nullopt for bad bytes

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color32.h"

namespace platform {
namespace sdl {
struct RgbaImage;
}

class Texture {
public:
    Texture() = default;
    // A width x height texture filled with `fill`; negative sizes count as 0.
    Texture(int width, int height, Color32 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // The pixel at (x, y); coordinates outside the texture are clamped to its edge.
    // Reading from an empty texture gives a transparent black pixel.
    Color32 GetPixel(int x, int y) const;
    // Writes one pixel; coordinates outside the texture are ignored.
    void SetPixel(int x, int y, Color32 color);

    // The block of w x h pixels with its lower-left corner at (x, y), row by row from the
    // bottom. A block that does not lie wholly inside the texture is a programming error
    // (std::out_of_range).
    std::vector<Color32> GetPixels(int x, int y, int w, int h) const;
    // Writes a block laid out as GetPixels gives it; pixels.size() must be w * h and the block
    // must lie inside the texture (std::out_of_range / std::invalid_argument otherwise).
    void SetPixels(int x, int y, int w, int h, std::span<const Color32> pixels);
    // Every pixel, row by row from the bottom.
    std::span<const Color32> Pixels() const { return pixels_; }
    // Fills the whole texture with one colour.
    void Fill(Color32 color);
    // Changes the size; the content becomes `fill`.
    void Reinitialize(int width, int height, Color32 fill = {});

    // New on every change of size or pixels (with uploads on Apply: of size, or an Apply), and
    // unique across all textures of the process, so a renderer can key its uploaded copies by it.
    uint64_t Version() const { return version_; }

    // With uploads on Apply, pixel writes leave Version() alone until Apply() moves it, so the
    // renderer uploads a painted picture once per Apply rather than once per written pixel. A
    // change of size always moves the version. Off by default.
    void SetUploadOnApply(bool onApply) { uploadOnApply_ = onApply; }
    bool UploadsOnApply() const { return uploadOnApply_; }
    // Asks for an upload of the pixels as they are now: moves Version() (in either mode).
    void Apply();
    // How many times Apply() was called on this texture.
    uint64_t ApplyCount() const { return applyCount_; }
    // The version the last Apply() moved away from (0 before any): a renderer holding a copy of
    // it may drop that copy as soon as it uploads the new one.
    uint64_t ReplacedVersion() const { return replacedVersion_; }

    // A name for finding the texture in caches (empty by default; no effect on drawing).
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // PNG bytes of the texture (8-bit RGBA); empty for an empty texture or when encoding fails.
    std::vector<uint8_t> EncodeToPng() const;
    // Replaces size and pixels with a decoded PNG. False (texture unchanged) for bad data.
    [[nodiscard]] bool LoadImage(std::span<const uint8_t> png);
    // A texture decoded from PNG bytes, or nothing when they are not a readable PNG.
    static std::optional<Texture> DecodePng(std::span<const uint8_t> png);
    // A texture decoded from PNG or JPEG bytes (no other format), or nothing.
    static std::optional<Texture> DecodePngOrJpeg(std::span<const uint8_t> bytes);
    // JPEG bytes of the texture (alpha dropped) at `quality` 0 to 100 (75 is the usual default);
    // empty for an empty texture or when encoding fails.
    std::vector<uint8_t> EncodeToJpeg(int quality = 75) const;

private:
    void Touch();
    // A change of pixels: moves the version unless uploads wait for Apply.
    void PixelsChanged() {
        if (!uploadOnApply_) Touch();
    }
    static std::optional<Texture> FromRgba(const std::optional<sdl::RgbaImage>& image);

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    uint64_t version_ = 0;
    bool uploadOnApply_ = false;
    uint64_t applyCount_ = 0;
    uint64_t replacedVersion_ = 0;
    std::string name_;
};

}  // namespace platform
