/*
 * Turns the main camera's view of the scene into a flat list of screen quads. Draw gathers an Item
 * from world renderers, solid box and sphere colliders and playing particle systems, sorts them
 * from far to near, and adds those that overlap the screen to the DrawList. RendererItem projects
 * a renderer's own quad corner by corner, while colliders go through ScreenBounds and become
 * upright rectangles. There is no depth buffer here, so the order of the list alone decides what
 * covers what.
 */
#include "platform/render/scene_world_pass.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/sorting_group.h"
#include "platform/render/world_renderer.h"
#include "platform/transform.h"
#include "platform/ui/sprite.h"

namespace platform::render {
namespace {

// One quad waiting to be sorted. The quad itself carries no depth, so depth and order must be
// settled before the item enters the list.
struct Item {
    float depth;  // distance along the view; larger is farther
    int order;    // among equal depths, lower first
    Rect screen;  // bounds on screen, to skip what is off it
    DrawSource source;
    Quad quad;
};

// Corners run bottom-left, top-left, top-right, bottom-right, the same order RendererItem uses,
// with the uv covering the full 0 to 1 range.
Quad QuadOf(const Rect& r, Color32 color) {
    return Quad{DrawVertex{{r.xMin(), r.yMin()}, {0, 0}, color}, DrawVertex{{r.xMin(), r.yMax()}, {0, 1}, color},
                DrawVertex{{r.xMax(), r.yMax()}, {1, 1}, color}, DrawVertex{{r.xMax(), r.yMin()}, {1, 0}, color}};
}

// Order 0 puts these items level with a renderer whose sortingOrder is 0 when depths are equal.
Item RectItem(float depth, const Rect& r, DrawSource source, Color32 color) {
    return Item{depth, 0, r, source, QuadOf(r, color)};
}

// A world renderer's quad on screen; false when it is hidden, not drawn by the camera or any
// corner lies behind it.
bool RendererItem(const Camera& camera, const WorldRenderer& renderer, Item& out) {
    if (!renderer.IsActiveAndEnabled()) return false;
    // Bit n of the mask stands for layer n: layer 3 is drawn when the mask has the bit of value 8.
    if ((camera.cullingMask & (1 << renderer.gameObject().Layer())) == 0) return false;
    const Material& material = *renderer.DrawnMaterial();
    const Color tint = material.MainColor();
    if (tint.a <= 0) return false;

    DrawSource source = DrawSource::Solid();
    Rect uv(0, 0, 1, 1);
    Color color = tint;
    if (renderer.sprite) {
        if (renderer.sprite->IsPlaceholder()) {
            source = DrawSource::Panel();
            const Color32 p = renderer.sprite->PlaceholderColor();
            // The 8-bit placeholder channels are scaled to 0..1 before they multiply the tint: a
            // tint of 0.5 with a channel of 255 stays 0.5.
            color = Color(tint.r * p.r / 255.f, tint.g * p.g / 255.f, tint.b * p.b / 255.f, tint.a * p.a / 255.f);
        } else {
            source = DrawSource::Of(renderer.sprite->GetTexture());
            uv = renderer.sprite->UvRect();
        }
    } else if (const Texture* texture = material.MainTexture().get(); texture && !texture->Empty()) {
        source = DrawSource::Of(texture);
        const Vector2 offset = material.GetTextureOffset(material.MainTextureId());
        const Vector2 scale = material.GetTextureScale(material.MainTextureId());
        // Offset and scale become the origin and size of the uv rectangle: offset 0.5 with scale 2
        // spans 0.5 to 2.5.
        uv = Rect(offset.x, offset.y, scale.x, scale.y);
    }

    const Transform& t = renderer.transform();
    const float hx = renderer.size.x * 0.5f, hy = renderer.size.y * 0.5f;
    // The quad lies in the object's local xy plane, centred on its origin. The uvs below must keep
    // the same corner order, or the picture would turn or mirror.
    const std::array<Vector3, 4> local{Vector3(-hx, -hy, 0), Vector3(-hx, hy, 0), Vector3(hx, hy, 0),
                                       Vector3(hx, -hy, 0)};
    const std::array<Vector2, 4> uvs{Vector2(uv.xMin(), uv.yMin()), Vector2(uv.xMin(), uv.yMax()),
                                     Vector2(uv.xMax(), uv.yMax()), Vector2(uv.xMax(), uv.yMin())};
    const Color32 c(color);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3 s = camera.WorldToScreenPoint(t.TransformPoint(local[i]));
        // One corner at or behind the camera drops the whole quad, as its projection would be
        // meaningless and nothing here cuts quads at the near side.
        if (s.z <= 0) return false;
        out.quad[i] = DrawVertex{{s.x, s.y}, uvs[i], c};
        // The first corner seeds the bounds; starting from the zeros above would stretch them to
        // the screen's origin.
        if (i == 0) minX = maxX = s.x, minY = maxY = s.y;
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    // Renderers of one sorting group share the group's depth and keep their own order inside it.
    const SortingGroup* group = renderer.GetComponentInParent<SortingGroup>();
    // Depth is taken at the pivot, not at the corners, so a tilted quad sorts by a single
    // distance.
    out.depth = camera.WorldToScreenPoint(group ? group->transform().Position() : t.Position()).z;
    out.order = renderer.sortingOrder;
    out.screen = Rect(minX, minY, maxX - minX, maxY - minY);
    out.source = source;
    return true;
}

// A collider stands in for an object's look only while the object draws nothing of its own.
bool DrawsItself(const Component& collider) {
    // Looks at the object and below it, so a collider on a parent gets no panel when a child holds
    // the renderer.
    return collider.GetComponent<WorldRenderer>() != nullptr ||
           collider.GetComponentInChildren<WorldRenderer>() != nullptr;
}

// Screen bounds of world points seen by `camera`; false when any lies behind it.
bool ScreenBounds(const Camera& camera, const std::array<Vector3, 8>& points, std::size_t count, Rect& out,
                  float& depth) {
    // Points past count are ignored, which lets a sphere pass six points in the array of eight. On
    // a false return, out is left as it was but depth may already have changed.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    depth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 s = camera.WorldToScreenPoint(points[i]);
        if (s.z <= 0) return false;
        if (i == 0) {
            minX = maxX = s.x;
            minY = maxY = s.y;
        }
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
        // The farthest point gives the depth, so a collider sorts by its back: points at 4 and 6
        // give 6, and a renderer at 5 is drawn over it.
        depth = std::max(depth, s.z);
    }
    out = Rect(minX, minY, maxX - minX, maxY - minY);
    return true;
}

}  // namespace

void SceneWorldPass::Draw(DrawList& list, int screenWidth, int screenHeight) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const Engine& engine = Engine::Current();
    const Rect screen(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    std::vector<Item> items;

    for (WorldRenderer* renderer : engine.FindObjectsOfType<WorldRenderer>()) {
        Item item{};
        if (RendererItem(*camera, *renderer, item)) items.push_back(item);
    }
    for (BoxCollider* box : engine.FindObjectsOfType<BoxCollider>()) {
        if (!box->IsActiveAndEnabled() || box->IsTrigger() || DrawsItself(*box)) continue;
        const Transform& t = box->transform();
        const Vector3 half = box->Size() * 0.5f;
        std::array<Vector3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            // The low three bits of i choose the side on x, y and z: i = 5 (binary 101) gives +x,
            // -y, +z, and counting to 7 visits all eight corners.
            const Vector3 local(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
            // The centre is added before the transform because it is in local space, so rotation
            // and scale move it along with the corners.
            corners[i] = t.TransformPoint(box->Center() + local);
        }
        Rect r;
        float depth = 0;
        if (ScreenBounds(*camera, corners, 8, r, depth)) {
            items.push_back(RectItem(depth, r, DrawSource::Panel(), ui::PlaceholderColorFor(box->gameObject().Name())));
        }
    }
    for (SphereCollider* sphere : engine.FindObjectsOfType<SphereCollider>()) {
        if (!sphere->IsActiveAndEnabled() || sphere->IsTrigger() || DrawsItself(*sphere)) continue;
        const Transform& t = sphere->transform();
        const Vector3 scale = t.LossyScale();
        // A sphere stays round under uneven scale by taking the largest axis, sign ignored: radius
        // 0.5 with scale (1, -3, 2) gives 1.5.
        const float r = sphere->Radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        const Vector3 c = t.TransformPoint(sphere->Center());
        // Six points along the world axes, r away from the centre; the last two entries of the
        // array are unused, hence the count of 6 below.
        const std::array<Vector3, 8> extremes{c + Vector3(r, 0, 0), c - Vector3(r, 0, 0), c + Vector3(0, r, 0),
                                              c - Vector3(0, r, 0), c + Vector3(0, 0, r), c - Vector3(0, 0, r)};
        Rect bounds;
        float depth = 0;
        if (ScreenBounds(*camera, extremes, 6, bounds, depth)) {
            items.push_back(
                RectItem(depth, bounds, DrawSource::Panel(), ui::PlaceholderColorFor(sphere->gameObject().Name())));
        }
    }
    for (ParticleSystem* particles : engine.FindObjectsOfType<ParticleSystem>()) {
        if (!particles->IsActiveAndEnabled() || !particles->IsPlaying()) continue;
        const Vector3 s = camera->WorldToScreenPoint(particles->transform().Position());
        if (s.z <= 0) continue;
        // The square is 10 pixels wide at any distance, centred on the system's projected
        // position; its depth still decides what covers it.
        items.push_back(RectItem(s.z, Rect(s.x - 5, s.y - 5, 10, 10), DrawSource::Solid(), Color32(255, 236, 160, 255)));
    }

    // Larger depth comes first, so nearer quads are drawn over farther ones. The sort must be
    // stable: items equal in depth and order keep the order they were gathered in, renderers
    // before boxes, spheres and particles, instead of swapping from frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    for (const Item& item : items) {
        // Skipping here rather than while gathering leaves one test for all kinds of item, using
        // the bounds already worked out for each.
        if (item.screen.Overlaps(screen)) list.AddQuad(item.source, item.quad);
    }
}

}  // namespace platform::render
