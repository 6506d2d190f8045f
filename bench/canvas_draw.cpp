// Drawing one frame of a busy canvas offscreen with SDL's software renderer: 500 images and 200
// text labels at 540 x 960 (the window's default size). Target: under 4 ms per frame.
//
// Two measures: the whole frame (walking the canvas into a draw list, then rasterising it) and
// the walk alone (what every frame costs before any pixel is touched).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "offscreen.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/sdl/render_session.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using namespace platform;
using namespace platform::ui;

struct BusyCanvas {
    BusyCanvas() {
        RectTransform* root = RectTransform::Create("Canvas");
        root->gameObject().AddComponent<Canvas>();
        root->gameObject().AddComponent<CanvasScaler>();
        // A few shared pictures, as icons and frames are.
        for (int k = 0; k < 4; ++k) {
            auto texture =
                std::make_shared<Texture>(64, 64, Color32(static_cast<uint8_t>(60 * k), 120, 200, 255));
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if ((x / 8 + y / 8) % 2) texture->SetPixel(x, y, {240, 240, 240, 200});
            sprites.push_back(Sprite::FromTexture("bench" + std::to_string(k), texture));
        }
        for (int i = 0; i < 500; ++i) {
            RectTransform* rt = RectTransform::Create("Image", root);
            rt->SetSizeDelta({90, 90});
            rt->SetAnchoredPosition({-500.f + (i % 20) * 52.f, -900.f + (i / 20) * 72.f});
            auto* image = rt->gameObject().AddComponent<Image>();
            image->SetSprite(sprites[i % sprites.size()]);
        }
        for (int i = 0; i < 200; ++i) {
            RectTransform* rt = RectTransform::Create("Label", root);
            rt->SetSizeDelta({240, 50});
            rt->SetAnchoredPosition({-420.f + (i % 4) * 280.f, -900.f + (i / 4) * 36.f});
            auto* text = rt->gameObject().AddComponent<Text>();
            text->SetFontSize(28);
            text->SetText("Gold x" + std::to_string(1000 + i * 7));
        }
    }
    std::vector<std::shared_ptr<const Sprite>> sprites;
};

void BM_CanvasFrame(benchmark::State& state) {
    Engine engine;
    BusyCanvas scene;
    bench::Offscreen target;
    sdl::RenderSession session(target.renderer, bench::Offscreen::kWidth, bench::Offscreen::kHeight, {}, target.surface);
    engine.Step(1.0 / 60);  // lays out and warms the glyph atlas and texture uploads
    render::Renderer& renderer = render::Renderer::Current();
    for (auto _ : state) renderer.RenderFrame();
    bench::CountDrawn(state);
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMillisecond);

void BM_CanvasWalk(benchmark::State& state) {
    Engine engine;
    BusyCanvas scene;
    engine.Step(1.0 / 60);
    render::DrawList list;
    for (auto _ : state) {
        render::Renderer::Current().BuildFrame(list);
        benchmark::DoNotOptimize(list.QuadCount());
    }
}
BENCHMARK(BM_CanvasWalk)->Unit(benchmark::kMillisecond);

}  // namespace
