// Drawing a screen of 30 cards offscreen with SDL's software renderer at 540 x 960: each card
// with its rarity frame, shadow, portrait picture, star row, name and final attack and health.
// Target: under 4 ms per frame.
//
// Portraits are real pictures (one per card); like shapes and glyphs they are rasterised and
// uploaded once, in the warm-up frame, and only blitted afterwards.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ui_factory.h"
#include "offscreen.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/sdl/render_session.h"
#include "platform/ui/canvas.h"

namespace {

using namespace platform;

std::shared_ptr<const ui::Sprite> Portrait(int k) {
    auto texture = std::make_shared<Texture>(128, 128, Color32(0, 0, 0, 0));
    const Color32 ink(static_cast<uint8_t>(40 + 7 * k), static_cast<uint8_t>(200 - 5 * k), 150, 255);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const int dx = x - 64, dy = y - 60;
            if (dx * dx + dy * dy < 48 * 48) texture->SetPixel(x, y, (x + y) % 16 < 8 ? ink : Color32(250, 240, 220, 255));
        }
    return ui::Sprite::FromTexture("bench_portrait_" + std::to_string(k), texture);
}

struct CardScreen {
    CardScreen() {
        ui::RectTransform* root = ui::RectTransform::Create("Canvas");
        root->gameObject().AddComponent<ui::Canvas>();
        Tolm::Ui::Background(root);
        const float w = 96, h = 140, gap = 8, x0 = (540 - 5 * w - 4 * gap) / 2;
        for (int i = 0; i < 30; ++i) {
            Tolm::Ui::CardViewData data{"Card " + std::to_string(i + 1), i % 6, 1 + i % 5, 40 + 13 * i, 90 + 21 * i, ""};
            Tolm::Ui::CardView* card = Tolm::Ui::MakeCard(root, data);
            Tolm::Ui::PlaceAt(Tolm::Ui::RectOf(card), {x0 + (i % 5) * (w + gap), 60 + (i / 5) * (h + gap)}, {w, h});
            sprites.push_back(Portrait(i));
            card->portrait->SetSprite(sprites.back());
            card->portrait->SetEnabled(true);
            card->monogram->gameObject().SetActive(false);
        }
    }
    std::vector<std::shared_ptr<const ui::Sprite>> sprites;
};

void BM_CardScreenFrame(benchmark::State& state) {
    Engine engine;
    CardScreen screen;
    bench::Offscreen target;
    sdl::RenderSession session(target.renderer, bench::Offscreen::kWidth, bench::Offscreen::kHeight, {}, target.surface);
    engine.Step(1.0 / 60);  // lays out; rasterises shapes, glyphs and portrait copies once
    engine.Step(1.0 / 60);
    render::Renderer& renderer = render::Renderer::Current();
    for (auto _ : state) renderer.RenderFrame();
    bench::CountDrawn(state);
}
BENCHMARK(BM_CardScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
