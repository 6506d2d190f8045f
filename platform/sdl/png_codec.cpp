/*
 * Converts between encoded picture bytes and tightly packed RGBA pixels, entirely in memory
 * through SDL_image. Decoding wraps the input in a read-only stream, picks a loader by the data's
 * signature, converts the result to one pixel format and copies it out row by row. Encoding wraps
 * the caller's pixels in a surface and lets SDL_image write into a stream that appends to the
 * returned vector. Failure shows as nullopt or an empty vector, and no state is kept between
 * calls.
 */
#include "platform/sdl/png_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace platform::sdl {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL_RWops that appends everything written to a vector: SDL has no growable memory stream.
struct VectorSink {
    // The stream stores only the pointer, so the vector must outlive it; the close callback frees
    // the stream and leaves the vector alone.
    static SDL_RWops* Open(std::vector<uint8_t>* out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = out;
        rw->size = [](SDL_RWops* ctx) -> Sint64 {
            return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
        };
        rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        // Returns a count of items, not bytes, as SDL expects: size 4 and num 3 append 12 bytes
        // and return 3.
        rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
            const auto* p = static_cast<const uint8_t*>(ptr);
            v->insert(v->end(), p, p + size * num);
            return num;
        };
        rw->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        return rw;
    }
};

}  // namespace

namespace {

enum class Format { Png, PngOrJpeg };

std::optional<RgbaImage> Decode(std::span<const uint8_t> bytes, Format format) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SurfacePtr loaded;
    // The signature tests put the stream position back, so the next test and the loader both start
    // at the first byte.
    if (IMG_isPNG(rw))
        loaded.reset(IMG_LoadPNG_RW(rw));
    else if (format == Format::PngOrJpeg && IMG_isJPG(rw))
        loaded.reset(IMG_LoadJPG_RW(rw));
    SDL_RWclose(rw);
    if (!loaded) return std::nullopt;
    // RGBA32 means r, g, b, a in byte order on any endianness, which is the layout RgbaImage
    // promises.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // Surface rows are pitch bytes apart, which may be more than the pixels need, while the
        // output has no padding. At width 3, row 2 is read from 2 * pitch and lands at byte 24.
        std::memcpy(image.rgba.data() + y * rowBytes, src + static_cast<size_t>(y) * rgba->pitch, rowBytes);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return image;
}

// The surface borrows the image's pixels without copying, so the image must outlive it. A 2 x 2
// image must hold exactly 16 bytes; any other size gives null.
SurfacePtr SurfaceOf(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        return nullptr;
    }
    // SDL does not write through the pointer when saving; the cast only satisfies its signature.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

std::optional<RgbaImage> DecodePng(std::span<const uint8_t> bytes) { return Decode(bytes, Format::Png); }

std::optional<RgbaImage> DecodePngOrJpeg(std::span<const uint8_t> bytes) { return Decode(bytes, Format::PngOrJpeg); }

std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality) {
    std::vector<uint8_t> out;
    SurfacePtr surface = SurfaceOf(image);
    if (!surface) return out;
    SDL_RWops* sink = VectorSink::Open(&out);
    if (!sink) return out;
    // The 1 makes SDL_image close the sink. Bytes written before an error are dropped so that
    // empty always means failure.
    if (IMG_SaveJPG_RW(surface.get(), sink, 1, quality) != 0) out.clear();
    return out;
}

std::vector<uint8_t> EncodePng(const RgbaImage& image) {
    std::vector<uint8_t> out;
    SurfacePtr surface = SurfaceOf(image);
    if (!surface) return out;
    SDL_RWops* sink = VectorSink::Open(&out);
    if (!sink) return out;
    if (IMG_SavePNG_RW(surface.get(), sink, 1) != 0) out.clear();
    return out;
}

}  // namespace platform::sdl
