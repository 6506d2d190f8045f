// World renderers as the world pass draws them (read from the draw list, no pixels): their quad
// through the main camera, texture and tint from the material, the order by depth and sorting
// order, and what is left out; the material's own copy and its defaults.
#include "platform/render/world_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/templates.h"
#include "platform/transform.h"

namespace platform::render {
namespace {

// Places renderers in front of a camera, runs one engine step and flattens the resulting draw list
// into a vector whose order is the drawing order. The fixture holds the engine and the main camera
// that the frame is drawn through. A test builds its renderers with Quad, changes them, calls
// Frame and then tells them apart by index, colour, source or uv. The tests of material copies and
// defaults draw no frame and read the Material values directly.
class WorldRendererTest : public ::testing::Test {
protected:
    // The engine_ member is built before this body runs, although it is declared last in the
    // class, so the camera is created with an engine already in place.
    WorldRendererTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();  // at the origin, looking along +z
    }

    WorldRenderer* Quad(const char* name, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        return o->AddComponent<WorldRenderer>();
    }

    struct Drawn {
        DrawSource source;
        render::Quad quad;
    };
    // A batch can hold several quads with one source, so the source is repeated for each of them
    // and an index in the result counts quads, not batches. Commands of other kinds are passed
    // over. The step comes first so that the list shows the scene after a full engine frame.
    std::vector<Drawn> Frame() {
        engine_.Step(0.02);
        DrawList list;
        Renderer::Current().BuildFrame(list);
        std::vector<Drawn> out;
        for (const auto& c : list.Commands()) {
            if (const auto* b = std::get_if<QuadBatch>(&c)) {
                for (const auto& q : b->quads) out.push_back({b->source, q});
            }
        }
        return out;
    }

    Engine engine_;
};

TEST_F(WorldRendererTest, TexturedQuadTintedByItsMaterialFarthestFirstThenBySortingOrder) {
    auto art = std::make_shared<const Texture>(4, 4, Color32(255, 0, 0, 255));
    WorldRenderer* face = Quad("Face", {0, 0, 10});
    face->MaterialInstance()->SetTexture(Material::kMainTex, art);
    face->SetColor(Color(1, 1, 1, 0.5f));
    face->sortingOrder = 1;
    Quad("Back", {0, 0, 10});  // the same depth, lower order: under the face
    WorldRenderer* far = Quad("Far", {0, 0, 30});
    far->SetColor(Color(0, 1, 0, 1));
    // This quad and the next two must stay out of the list, each for its own reason: behind the
    // camera, on an inactive object, or fully transparent. That leaves three of the six.
    Quad("Behind", {0, 0, -10});
    WorldRenderer* hidden = Quad("Hidden", {0, 0, 5});
    hidden->gameObject().SetActive(false);
    WorldRenderer* clear = Quad("Clear", {0, 0, 5});
    clear->SetAlpha(0);

    const std::vector<Drawn> drawn = Frame();
    ASSERT_EQ(drawn.size(), 3u) << "Far, Back, Face";
    EXPECT_EQ(drawn[0].quad[0].color, Color32(0, 255, 0, 255));
    // Back has neither texture nor sprite, so it is drawn from the solid source with its tint
    // alone.
    EXPECT_EQ(drawn[1].source, DrawSource::Solid());
    EXPECT_EQ(drawn[2].source, DrawSource::Of(art.get()));
    EXPECT_EQ(drawn[2].quad[0].color, Color32(Color(1, 1, 1, 0.5f)));
    // Corners bottom-left, top-left, top-right, bottom-right around the screen's centre.
    const Vector3 centre = Camera::Main()->WorldToScreenPoint(face->transform().Position());
    EXPECT_LT(drawn[2].quad[0].position.x, centre.x);
    EXPECT_LT(drawn[2].quad[0].position.y, centre.y);
    EXPECT_GT(drawn[2].quad[2].position.x, centre.x);
    EXPECT_GT(drawn[2].quad[2].position.y, centre.y);
    // Corners 0 and 2 are opposite, so their x difference is the quad's width on screen. Both
    // quads have the same size in the world, and the one at depth 10 must come out wider than the
    // one at depth 30.
    const float nearWidth = drawn[2].quad[2].position.x - drawn[2].quad[0].position.x;
    const float farWidth = drawn[0].quad[2].position.x - drawn[0].quad[0].position.x;
    EXPECT_GT(nearWidth, farWidth);
}

TEST_F(WorldRendererTest, QuadsOfASortingGroupDrawAtTheGroupsDepthInTheirOwnOrder) {
    GameObject* card = GameObject::Create("Card");
    card->transform().SetPosition({0, 0, 10});
    card->AddComponent<SortingGroup>();
    WorldRenderer* frame = Quad("Frame", {0, 0, 10});
    frame->transform().SetParent(&card->transform());
    frame->SetColor(Color(1, 0, 0, 1));
    WorldRenderer* art = Quad("Art", {0, 0, 10.5f});  // a little behind the frame, but drawn over it
    art->transform().SetParent(&card->transform());
    art->sortingOrder = 1;
    art->SetColor(Color(0, 0, 1, 1));
    WorldRenderer* between = Quad("Between", {0, 0, 10.2f});  // not in the group: by its own depth
    between->SetColor(Color(0, 1, 0, 1));
    // The group counts as depth 10, so Between at 10.2 is farther and goes first, followed by
    // Frame with order 0 and Art with order 1. Sorted by their own depths, Art at 10.5 would come
    // first and the colours would be blue, green, red instead of green, red, blue.
    const std::vector<Drawn> drawn = Frame();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].quad[0].color, Color32(0, 255, 0, 255)) << "farther than the card's own depth";
    EXPECT_EQ(drawn[1].quad[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(drawn[2].quad[0].color, Color32(0, 0, 255, 255));
}

TEST_F(WorldRendererTest, SpriteOverTextureOffsetAndScaleAsUvLayerOutsideTheCullingMask) {
    auto art = std::make_shared<const Texture>(8, 8, Color32(0, 0, 255, 255));
    WorldRenderer* scrolled = Quad("Scrolled", {0, 0, 10});
    scrolled->MaterialInstance()->SetTexture(Material::kMainTex, art);
    // The uv is the corner's 0 or 1 times the scale plus the offset: the left edge gets 0 * 0.5 +
    // 0.25 = 0.25 and the right edge 1 * 0.5 + 0.25 = 0.75.
    scrolled->MaterialInstance()->SetTextureOffset(Material::kMainTex, Vector2(0.25f, 0));
    scrolled->MaterialInstance()->SetTextureScale(Material::kMainTex, Vector2(0.5f, 1));
    WorldRenderer* named = Quad("Named", {0, 0, 20});
    // A placeholder sprite has no picture: it is drawn from the panel source in a colour derived
    // from its name. At depth 20 it comes before Scrolled.
    named->sprite = ui::Sprite::Placeholder("ring");
    WorldRenderer* culled = Quad("Culled", {0, 0, 5});
    culled->gameObject().SetLayer(7);
    // Clears only bit 7, so objects on the other layers are still drawn. Culled is the nearest
    // quad and would be a third entry if the mask were ignored.
    Camera::Main()->cullingMask = ~(1 << 7);

    const std::vector<Drawn> drawn = Frame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].source, DrawSource::Panel());
    EXPECT_EQ(drawn[0].quad[0].color, ui::PlaceholderColorFor("ring"));
    EXPECT_FLOAT_EQ(drawn[1].quad[0].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(drawn[1].quad[2].uv.x, 0.75f);
}

TEST_F(WorldRendererTest, ColliderPanelOnlyForObjectsThatDrawNothingOfTheirOwn) {
    // Here the collider and the renderer share one object, while Holder below has the collider and
    // its child does the drawing. Neither may get a panel.
    Quad("Card", {0, 0, 10})->gameObject().AddComponent<BoxCollider>(Vector3(1, 1, 1));
    GameObject* parent = GameObject::Create("Holder");
    parent->transform().SetPosition({2, 0, 10});
    parent->AddComponent<BoxCollider>(Vector3(1, 1, 1));
    WorldRenderer* child = Quad("HolderFace", {2, 0, 10});
    child->transform().SetParent(&parent->transform());
    GameObject::Create("Bare")->AddComponent<BoxCollider>(Vector3(1, 1, 1))->transform().SetPosition({-2, 0, 10});

    int panels = 0, quads = 0;
    // Card and HolderFace have no texture or sprite, so their source is not the panel one and they
    // count as quads.
    for (const Drawn& d : Frame()) (d.source == DrawSource::Panel() ? panels : quads) += 1;
    EXPECT_EQ(panels, 1) << "only the bare collider";
    EXPECT_EQ(quads, 2);
}

TEST_F(WorldRendererTest, OwnMaterialCopyOnFirstUseAndCopiedByAClone) {
    auto shared = std::make_shared<Material>();
    shared->SetFloat("_Arc2", 10);
    // Each instance is given the same material pointer, which is why a and b can be compared by
    // address before either takes a copy.
    auto makeQuad = [&] {
        GameObject* root = GameObject::Create("Ring");
        root->AddComponent<WorldRenderer>()->sharedMaterial = shared;
        return root;
    };
    engine_.Templates().Register("Test/Ring", makeQuad);
    WorldRenderer* a = engine_.Templates().Instantiate<WorldRenderer>("Test/Ring");
    WorldRenderer* b = engine_.Templates().Instantiate<WorldRenderer>("Test/Ring");
    EXPECT_EQ(a->DrawnMaterial(), b->DrawnMaterial()) << "shared until one takes its own copy";

    // The first MaterialInstance call gives a its own copy, which it draws with from then on. The
    // 90 lands in that copy, so b and the shared material keep 10.
    a->MaterialInstance()->SetFloat("_Arc2", 90);
    EXPECT_FLOAT_EQ(a->DrawnMaterial()->GetFloat("_Arc2"), 90);
    EXPECT_FLOAT_EQ(b->DrawnMaterial()->GetFloat("_Arc2"), 10);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Arc2"), 10);
    EXPECT_EQ(a->MaterialInstance(), a->MaterialInstance()) << "one copy per renderer";

    // The clone starts from the values of a's copy, 90, not from the shared material's 10. Writing
    // 180 to it must not reach back into a.
    WorldRenderer* clone = Instantiate(*a);
    EXPECT_FLOAT_EQ(clone->DrawnMaterial()->GetFloat("_Arc2"), 90);
    clone->MaterialInstance()->SetFloat("_Arc2", 180);
    EXPECT_FLOAT_EQ(a->DrawnMaterial()->GetFloat("_Arc2"), 90) << "the clone has its own copy";
}

TEST(MaterialTest, DefaultsNamesAndKeywords) {
    // The constructor's argument names the main texture slot. Properties that were never set still
    // have readable values: white for a colour, 0 for a float, null for a texture and 1 for both
    // texture scales.
    Material frame("_Fontcard");
    EXPECT_EQ(frame.GetColor(Material::kColor), Color(1, 1, 1, 1));
    EXPECT_EQ(frame.GetColor("_Glow"), Color(1, 1, 1, 1));
    EXPECT_EQ(frame.GetFloat("_Arc2"), 0.0f);
    EXPECT_EQ(frame.GetTexture("_Fontcard"), nullptr);
    EXPECT_EQ(frame.GetTextureScale("_Fontcard"), Vector2(1, 1));

    auto border = std::make_shared<const Texture>(2, 2);
    // Set by id here, while the lines above read by name: PropertyToID leads to the same slot.
    frame.SetTexture(Material::PropertyToID("_Fontcard"), border);
    EXPECT_EQ(frame.MainTexture(), border) << "the slot named at construction is the main texture";
    EXPECT_EQ(Material().MainTextureId(), Material::PropertyToID("_MainTex"));

    frame.EnableKeyword("_ON_FX1_ON");
    EXPECT_TRUE(frame.IsKeywordEnabled("_ON_FX1_ON"));
    frame.DisableKeyword("_ON_FX1_ON");
    frame.DisableKeyword("_ON_FX2_ON");  // never enabled: nothing happens
    EXPECT_FALSE(frame.IsKeywordEnabled("_ON_FX1_ON"));
}

}  // namespace
}  // namespace platform::render
