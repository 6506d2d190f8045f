// The drawing board (Tolm::Painter) with two strokes drawn through the pointer, and hit-point bars
// (Tolm::Health) before and after damage and healing.

#include <cmath>

#include "framework/components/health.h"
#include "framework/tween/tweener.h"
#include "framework/ui/ui_factory.h"
#include "framework/widgets/painter/painter.h"
#include "gallery/gallery_page.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/theme.h"

namespace {

using namespace Tolm::Ui;

// Each Step in this page, in the strokes and in the settling loop, advances the engine by this
// amount, so 30 steps make half a second.
constexpr double kFrame = 1.0 / 60;

// Drags the pointer over the board through `points` (texture pixels), one point a frame.
template <class PointAt>
void Stroke(platform::Engine& engine, const Tolm::Painter& painter, int points, PointAt at) {
    platform::InputState& input = platform::Input::State();
    for (int i = 0; i < points; ++i) {
        const platform::Vector2 p = at(i);
        // The points count from the board's own origin, so the painter's offset is added to turn
        // them into pointer positions.
        input.SetMousePosition({painter.offset.x + p.x, painter.offset.y + p.y});
        // The button goes down only once the pointer stands on the first point, so the stroke does
        // not start from where the previous one ended. It then stays held for the remaining
        // points.
        if (i == 0) input.PressMouseButton(0);
        engine.Step(kFrame);
    }
    input.ReleaseMouseButton(0);
    // One frame with the button up separates this stroke from the next, which presses again after
    // the colour and brush have changed.
    engine.Step(kFrame);
}

void Build(gallery::PageContext& page) {
    Background(page.root);
    const float margin = Constant("screen_margin"), gap = Constant("spacing");
    const float width = 540 - 2 * margin;
    // Running top edge of the layout: each block is placed at y, then y grows by the block's
    // height and any gap below it.
    float y = margin;
    Text* title = Label(page.root, "Drawing board", "title", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(title), {margin, y}, {width, 56});
    y += 56;
    Text* caption = Label(page.root, "Hold and drag to draw", "caption", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(caption), {margin, y}, {width, 28});
    y += 28 + gap;

    StyleBoxGraphic* frame = Panel(page.root, {}, "BoardFrame");
    PlaceAt(RectOf(frame), {margin, y}, {width, 320});
    RectTransform* board = Rect(RectOf(frame), "Board", {0, 0});
    Stretch(board, Constant("spacing"));
    board->gameObject().AddComponent<platform::ui::RawImage>();
    auto* painter = board->gameObject().AddComponent<Tolm::Painter>();
    y += 320 + gap * 2;
    // The size is read through painter->texture just below, so this frame has to run first.
    page.engine.Step(kFrame);  // the painter takes its texture

    const platform::ui::Theme& theme = platform::ui::Theme::Current();
    const float w = static_cast<float>(painter->texture->Width()), h = static_cast<float>(painter->texture->Height());
    painter->color = platform::Color(theme.GetColor("accent"));
    painter->brushSize = 6;
    Stroke(page.engine, *painter, 40, [&](int i) {
        // Dividing by 39, one less than the 40 points, makes t run from exactly 0 to 1. So x goes
        // from 20 to w - 20, and y makes one full sine wave between 0.35h and 0.85h.
        const float t = static_cast<float>(i) / 39;
        return platform::Vector2(20 + t * (w - 40), h * 0.6f + std::sin(t * 6.2832f) * h * 0.25f);
    });
    painter->color = platform::Color(theme.GetColor("danger"));
    painter->brushSize = 3;
    // Only two points, x = 40 and x = w - 40 at the same height, so the pointer crosses the board
    // in a single frame.
    Stroke(page.engine, *painter, 2, [&](int i) { return platform::Vector2(40 + i * (w - 80), h * 0.2f); });

    // Hit points: a full bar, one after 3 damage, one after 8 damage and 2 healing.
    Text* heading = Label(page.root, "Health", "heading", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(heading), {margin, y}, {width, 40});
    y += 40 + Constant("spacing_s");
    struct Hits {
        int damage, heal;
    } rows[] = {{0, 0}, {3, 0}, {8, 2}};
    platform::GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();  // the bars bounce through it
    Tolm::Health healths[3];  // what a component would hold as fields
    for (int i = 0; i < 3; ++i) {
        ProgressBarView bar = MakeProgressBar(page.root, 1, i == 2 ? "gold" : "accent", "HealthBar");
        PlaceAt(bar.rect, {margin, y}, {width, Constant("bar_height")});
        y += Constant("bar_height") + gap;
        Tolm::Health& health = healths[i];
        // The label and the fill are attached before Init, and the hits come after it, so the
        // first row, with no hits, shows the bar as Init leaves it.
        health.display = bar.label;
        health.bar = bar.fill;
        health.Init();
        // A zero means no call at all. The third row takes its 8 damage first and is healed by 2
        // afterwards.
        if (rows[i].damage) health.TakeDamage(rows[i].damage, 0);
        if (rows[i].heal) health.Heal(rows[i].heal);
    }
    for (int i = 0; i < 30; ++i) page.engine.Step(kFrame);  // the bars' bounce settles
}

}  // namespace

GALLERY_PAGE("05-painter-and-health", Build);
