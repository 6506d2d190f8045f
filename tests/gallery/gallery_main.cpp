// The gallery: draws every registered page offscreen at 540 x 960 and writes it as
// <out>/NN-name.png; fails when a picture is nearly blank or its text did not show, or when the
// page kept running looks different drawn from the backend's copies than drawn whole.
//
//     gallery [--out DIR] [--only TEXT]     (default DIR: <build>/gallery)

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "gallery/gallery_page.h"
#include "platform/asset_root.h"
#include "gallery/picture_checks.h"
#include "gallery/reuse_check.h"
#include "gallery/text_checks.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/scoped_data_folder.h"
#include "platform/sdl/screenshot.h"

namespace {

constexpr std::uint32_t kSeed = 20240611;
constexpr int kReuseFrames = 12;  // frames each page runs on after its picture, drawn from copies

bool WritePng(const platform::Texture& picture, const std::filesystem::path& path) {
    const std::vector<uint8_t> png = picture.EncodeToPng();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return !png.empty() && static_cast<bool>(out);
}

// Builds and draws one page; false (with the reason printed) when it failed a check.
bool RunPage(const gallery::Page& page, const std::filesystem::path& folder) {
    platform::ScopedDataFolder data;
    platform::Engine::Options engineOptions;
    engineOptions.seed = kSeed;
    platform::Engine engine(std::move(engineOptions));
    const gallery::PageStage stage = gallery::PreparePage();
    if (!stage.error.empty()) {
        std::cout << "FAIL: " << page.file << ": " << stage.error << "\n";
        return false;
    }
    if (!stage.note.empty()) std::cout << "note: " << stage.note << "; pictures are placeholders\n";
    gallery::PageContext context{engine, stage.root, kSeed};
    page.build(context);

    platform::sdl::ScreenshotOptions options;
    options.render.spritesDirectory = platform::AssetRoot::Resolve("data/sprites").string();
    std::vector<std::string> cut;  // read with the drawn frame's font
    options.afterLastFrame = [&] { cut = gallery::CutTexts(engine); };
    platform::Result<platform::Texture> picture = platform::sdl::RenderOffscreen(engine, page.frames, options);
    if (!picture) {
        std::cout << "FAIL: " << page.file << ": " << picture.error().message << "\n";
        return false;
    }
    const std::size_t glyphs = platform::render::Renderer::Current().LastFrame().GlyphCount();
    std::optional<platform::Texture> withoutText;
    if (page.expectsText) {
        platform::sdl::ScreenshotOptions noFont = options;
        noFont.render.fontPath.clear();
        noFont.afterLastFrame = {};
        platform::Result<platform::Texture> plain = platform::sdl::RenderOffscreen(engine, 1, noFont);
        if (plain) withoutText = std::move(*plain);
    }
    const std::filesystem::path file = folder / (page.file + ".png");
    if (!WritePng(*picture, file)) {
        std::cout << "FAIL: " << page.file << ": cannot write " << file << "\n";
        return false;
    }
    const gallery::PictureVerdict verdict =
        gallery::Judge(*picture, withoutText ? &*withoutText : nullptr, glyphs);
    if (!verdict.ok) {
        std::cout << "FAIL: " << page.file << ": " << verdict.problem << " (" << file.string() << ")\n";
        return false;
    }
    if (!cut.empty()) {
        for (const std::string& problem : cut) std::cout << "FAIL: " << page.file << ": " << problem << "\n";
        return false;
    }
    // The reuse check runs the page on: its texts were read above, on the frame the picture shows.
    options.afterLastFrame = {};
    if (const std::string problem = gallery::CheckReusedFrames(engine, kReuseFrames, options); !problem.empty()) {
        std::cout << "FAIL: " << page.file << ": " << problem << "\n";
        return false;
    }
    std::cout << "ok: " << page.file << " (" << gallery::DistinctColors(*picture) << " colours, " << glyphs
              << " glyphs) " << file.string() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(CARDGAME_BINARY_DIR) / "gallery";
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::cerr << "usage: gallery [--out DIR] [--only TEXT]\n";
            return 2;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::cerr << "gallery: cannot make " << out << ": " << error.message() << "\n";
        return 1;
    }
    int passed = 0, failed = 0;
    for (const gallery::Page& page : gallery::PageRegistry::All()) {
        if (!only.empty() && page.file.find(only) == std::string::npos) continue;
        (RunPage(page, out) ? passed : failed)++;
    }
    if (passed + failed == 0) {
        std::cerr << "gallery: no page matches '" << only << "'\n";
        return 1;
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
