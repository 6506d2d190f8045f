#include "platform/render/scene_world_pass.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/transform.h"
#include "platform/ui/sprite.h"

namespace platform::render {
namespace {

struct Item {
    float depth;  // distance along the view; larger is farther
    Rect screen;
    DrawSource source;
    Color32 color;
};

Quad QuadOf(const Rect& r, Color32 color) {
    return Quad{DrawVertex{{r.xMin(), r.yMin()}, {0, 0}, color}, DrawVertex{{r.xMin(), r.yMax()}, {0, 1}, color},
                DrawVertex{{r.xMax(), r.yMax()}, {1, 1}, color}, DrawVertex{{r.xMax(), r.yMin()}, {1, 0}, color}};
}

// Screen bounds of world points seen by `camera`; false when any lies behind it.
bool ScreenBounds(const Camera& camera, const std::array<Vector3, 8>& points, std::size_t count, Rect& out,
                  float& depth) {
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

    for (BoxCollider* box : engine.FindObjectsOfType<BoxCollider>()) {
        if (!box->IsActiveAndEnabled() || box->IsTrigger()) continue;
        const Transform& t = box->transform();
        const Vector3 half = box->Size() * 0.5f;
        std::array<Vector3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            const Vector3 local(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
            corners[i] = t.TransformPoint(box->Center() + local);
        }
        Item item{0, {}, DrawSource::Panel(), ui::PlaceholderColorFor(box->gameObject().Name())};
        if (ScreenBounds(*camera, corners, 8, item.screen, item.depth)) items.push_back(item);
    }
    for (SphereCollider* sphere : engine.FindObjectsOfType<SphereCollider>()) {
        if (!sphere->IsActiveAndEnabled() || sphere->IsTrigger()) continue;
        const Transform& t = sphere->transform();
        const Vector3 scale = t.LossyScale();
        const float r = sphere->Radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        const Vector3 c = t.TransformPoint(sphere->Center());
        const std::array<Vector3, 8> extremes{c + Vector3(r, 0, 0), c - Vector3(r, 0, 0), c + Vector3(0, r, 0),
                                              c - Vector3(0, r, 0), c + Vector3(0, 0, r), c - Vector3(0, 0, r)};
        Item item{0, {}, DrawSource::Panel(), ui::PlaceholderColorFor(sphere->gameObject().Name())};
        if (ScreenBounds(*camera, extremes, 6, item.screen, item.depth)) items.push_back(item);
    }
    for (ParticleSystem* particles : engine.FindObjectsOfType<ParticleSystem>()) {
        if (!particles->IsActiveAndEnabled() || !particles->IsPlaying()) continue;
        const Vector3 s = camera->WorldToScreenPoint(particles->transform().Position());
        if (s.z <= 0) continue;
        items.push_back(Item{s.z, Rect(s.x - 5, s.y - 5, 10, 10), DrawSource::Solid(), Color32(255, 236, 160, 255)});
    }

    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const Item& item : items) {
        if (item.screen.Overlaps(screen)) list.AddQuad(item.source, QuadOf(item.screen, item.color));
    }
}

}  // namespace platform::render
