// What the renderer would draw, read from its draw list (no pixels): order, alpha, clipping,
// placeholders and what is left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "platform/anim/particle_system.h"
#include "platform/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

// Tests build a frame's draw list from the scene as it stands and read the commands back. A change
// to a graphic shows in the next Frame() call without an engine step.
class RenderTest : public testing::UiFixture {
protected:
    render::DrawList Frame() {
        render::DrawList list;
        render::Renderer::Current().BuildFrame(list);
        return list;
    }
    // Colours of the solid quads drawn, in order.
    static std::vector<Color32> SolidColours(const render::DrawList& list) {
        // Looks at solid quads alone, passing over panels, glyphs and clip changes. The first
        // vertex stands for the quad, as these boxes have one colour throughout.
        std::vector<Color32> out;
        for (const auto& c : list.Commands())
            if (auto* b = std::get_if<render::QuadBatch>(&c);
                b && b->source.kind == render::DrawSource::Kind::Solid)
                for (const auto& q : b->quads) out.push_back(q[0].color);
        return out;
    }
};

TEST_F(RenderTest, CanvasesDrawInSortOrderAndChildrenOverParents) {
    RectTransform* otherRoot = RectTransform::Create("Other");
    auto* other = otherRoot->gameObject().AddComponent<Canvas>();
    other->sortingOrder = -3;  // under the fixture's canvas
    Image* a = Box("A", root, {0, 0}, {10, 10});
    a->SetColor(Color::red);
    Image* child = Box("Child", &a->transform(), {0, 0}, {5, 5});
    child->SetColor(Color::green);
    Box("B", otherRoot, {0, 0}, {10, 10})->SetColor(Color::blue);
    // Blue comes first although its box was made last, because its canvas has the lower sorting
    // order. Within a canvas the parent precedes the child, so the child is painted over it.
    std::vector<Color32> want{Color32(Color::blue), Color32(Color::red), Color32(Color::green)};
    EXPECT_EQ(SolidColours(Frame()), want);

    // Hidden, disabled and fully faded graphics draw nothing.
    child->gameObject().SetActive(false);
    // Each of the three quads is hidden by a different means, so if one of them failed its colour
    // would still be in the list.
    a->SetEnabled(false);
    otherRoot->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(SolidColours(Frame()).empty());
}

TEST_F(RenderTest, CanvasGroupAlphaMultipliesDownTheTree) {
    RectTransform* panel = Rect("Panel", nullptr, {0, 0}, {100, 100});
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = Rect("Inner", panel, {0, 0}, {50, 50});
    inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* image = inner->gameObject().AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    auto colours = SolidColours(Frame());
    ASSERT_EQ(colours.size(), 1u);
    // The two groups multiply to 0.5 * 0.5 = 0.25, and with the image's own 0.8 the alpha is 255 *
    // 0.2 = 51. The tolerance of 1 covers rounding to a byte.
    EXPECT_NEAR(colours[0].a, 255 * 0.8 * 0.25, 1);
}

TEST_F(RenderTest, ScrollViewClipsItsContentToTheViewport) {
    RectTransform* view = Rect("Scroll", nullptr, {0, 0}, {200, 100});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = Rect("Content", view, {0, 0}, {200, 400});
    // No mask component is added; the scroll view does the clipping itself. The content is 400
    // high in a view of 100, so part of it has to be cut off.
    scroll->content = Ref<RectTransform>(content);
    content->gameObject().AddComponent<Image>();
    render::DrawList list = Frame();
    const auto& cmds = list.Commands();
    ASSERT_EQ(cmds.size(), 3u);  // clip on, the content, clip off
    auto* on = std::get_if<render::ClipChange>(&cmds[0]);
    ASSERT_TRUE(on && on->active);
    // The clip is in screen units and has the view's size, not the content's: 200 x 100 around
    // (540, 960) spans 440 to 640 and 910 to 1010.
    EXPECT_EQ(on->rect, Rect::MinMaxRect(440, 910, 640, 1010));
    // The clip has to be switched off after the content, or whatever is drawn next would be cut to
    // this view as well.
    auto* off = std::get_if<render::ClipChange>(&cmds[2]);
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->active);
}

TEST_F(RenderTest, PlaceholderIsANamedRoundedPanelAndTextBecomesGlyphs) {
    Image* icon = Box("Icon", nullptr, {0, 0}, {300, 200});
    icon->SetSprite("no_such_sprite");  // no file in the sprite folder
    // A missing sprite file still yields a sprite object, marked as a placeholder, so GetSprite
    // can be used here.
    ASSERT_TRUE(icon->GetSprite()->IsPlaceholder());
    render::DrawList list = Frame();
    const auto* panel = std::get_if<render::QuadBatch>(&list.Commands()[0]);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->source.kind, render::DrawSource::Kind::Panel);
    EXPECT_EQ(panel->quads.size(), 9u);  // nine slices
    EXPECT_EQ(panel->quads[4][0].color, PlaceholderColorFor("no_such_sprite"));
    // One glyph per character, underscores included, makes 14 for this name; a shortened name
    // would give fewer.
    EXPECT_EQ(list.GlyphCount(), std::string("no_such_sprite").size());  // its name, whole

    // With a label of its own, the element shows that instead of the sprite's name.
    Rect("Caption", &icon->transform(), {0, 0}, {100, 50})->gameObject().AddComponent<Text>()->SetText("OK");
    // The count is 2, not 14 + 2, so the label replaces the name instead of being added to it.
    EXPECT_EQ(Frame().GlyphCount(), 2u);
}

TEST_F(RenderTest, TransparentCharactersAreNotDrawnButKeepTheirPlace) {
    RectTransform* rt = Rect("Label", nullptr, {0, 0}, {600, 100});
    auto* text = rt->gameObject().AddComponent<Text>();
    // The last two digits of the colour are its alpha, so cd is fully clear. The markup itself
    // makes no glyphs, which leaves a and b.
    text->SetText("ab<color=#00000000>cd</color>");
    EXPECT_EQ(Frame().GlyphCount(), 2u);
    text->SetText("abcd");
    EXPECT_EQ(Frame().GlyphCount(), 4u);
}

// The world has no meshes: solid colliders show as panels over their projected bounds, farther
// ones first, and playing particle systems as small squares; triggers and stopped effects do not.
TEST_F(RenderTest, WorldObjectsSeenByTheMainCameraDrawUnderTheUi) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();  // at the origin, looking along +z
    auto place = [](const char* name, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().SetPosition(at);
        return o;
    };
    place("Near", {0, 0, 5})->AddComponent<BoxCollider>(Vector3(1, 1, 1));
    place("Far", {0, 0, 20})->AddComponent<BoxCollider>(Vector3(1, 1, 1));
    place("Behind", {0, 0, -5})->AddComponent<BoxCollider>(Vector3(1, 1, 1));
    // Placed beside Near at the same depth, so it is in view and being a trigger is what keeps it
    // out.
    place("Trigger", {1, 0, 5})->AddComponent<BoxCollider>(Vector3(1, 1, 1))->SetIsTrigger(true);
    ParticleSystem* sparks = place("Sparks", {0, 1, 5})->AddComponent<ParticleSystem>();
    ParticleSystem* idle = place("Idle", {0, -1, 5})->AddComponent<ParticleSystem>();
    // Stopping with a clear leaves no particles behind, so this system has nothing to show after
    // the step.
    idle->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    sparks->Play();
    engine.Step(0.02);

    const render::DrawList frame = Frame();
    std::vector<Color32> panels;
    float nearWidth = 0, farWidth = 0;
    for (const auto& c : frame.Commands()) {
        const auto* b = std::get_if<render::QuadBatch>(&c);
        // Clip changes fail the get_if and give null, so that has to be tested before the batch is
        // read.
        if (b == nullptr || b->source.kind != render::DrawSource::Kind::Panel) continue;
        for (const auto& q : b->quads) {
            panels.push_back(q[0].color);
            // Vertices 0 and 2 differ in x by the quad's width. The colour is derived from the
            // object's name, which is how a quad is traced back to its collider.
            const float width = q[2].position.x - q[0].position.x;
            if (q[0].color == PlaceholderColorFor("Near")) nearWidth = width;
            if (q[0].color == PlaceholderColorFor("Far")) farWidth = width;
        }
    }
    // Each collider gives a single quad here, unlike the nine slices of a placeholder image, so
    // two quads mean two colliders.
    ASSERT_EQ(panels.size(), 2u) << "Near and Far only";
    // The far one comes first so that the near one is painted over it.
    EXPECT_EQ(panels[0], PlaceholderColorFor("Far"));
    EXPECT_EQ(panels[1], PlaceholderColorFor("Near"));
    // Both boxes are the same size, so the difference in width comes from perspective alone, at
    // depths 5 and 20.
    EXPECT_GT(nearWidth, farWidth);
    const std::vector<Color32> solids = SolidColours(frame);
    // This is the colour of the particle squares. One match means that one system drew and the
    // idle one did not.
    EXPECT_EQ(std::count(solids.begin(), solids.end(), Color32(255, 236, 160, 255)), 1)
        << "only the playing particle system";
}

}  // namespace
}  // namespace platform::ui
