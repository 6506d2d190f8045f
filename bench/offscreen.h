// Offscreen drawing for the benchmarks: an SDL software renderer on a 540 x 960 surface (the
// window's default size), no window and no display. With BENCH_FRAME_DIR set, SaveFrame writes
// the frame just drawn there as <name>.png, to look at what a benchmark draws; CountDrawn puts
// what the last frame held into the benchmark's counters.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace bench {

struct Offscreen {
    static constexpr int kWidth = 540, kHeight = 960;
    Offscreen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Offscreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

inline void SaveFrame(const std::string& name) {
    const char* folder = std::getenv("BENCH_FRAME_DIR");
    if (!folder || !*folder) return;
    const std::vector<uint8_t> png = platform::render::Renderer::Current().CaptureFrame().EncodeToPng();
    std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

inline void CountDrawn(benchmark::State& state) {
    const platform::render::DrawList& frame = platform::render::Renderer::Current().LastFrame();
    state.counters["shapes"] = static_cast<double>(frame.ShapeCount());
    state.counters["quads"] = static_cast<double>(frame.QuadCount());
    state.counters["glyphs"] = static_cast<double>(frame.GlyphCount());
}

}  // namespace bench
