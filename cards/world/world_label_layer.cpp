/*
 * Keeps a list of entries, each tying a UI panel to a world anchor, and places them all again in
 * one refresh. Refresh works in passes: it drops dead entries, projects the live anchors, marks
 * covered panels, switches panels on or off, and last sorts the siblings by depth. The passes hand
 * results on through each entry's depth and shown fields, so their order matters. AddPanel and
 * RemovePanel only edit the list and the panel objects; a new panel stays inactive until a refresh
 * has placed it.
 */
#include "cards/world/world_label_layer.h"

#include <algorithm>
#include <cmath>

#include "cards/internal/main_camera.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/math/mathf.h"
#include "platform/ui/canvas.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
}  // namespace

WorldLabelLayer* WorldLabelLayer::Find() { return platform::Engine::Current().FindObjectOfType<WorldLabelLayer>(); }

WorldLabelLayer& WorldLabelLayer::Get() {
    if (WorldLabelLayer* layer = Find()) return *layer;
    auto* rect = platform::ui::RectTransform::Create("WorldLabelLayer");
    auto* canvas = rect->gameObject().AddComponent<platform::ui::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    return *rect->gameObject().AddComponent<WorldLabelLayer>();
}

platform::ui::RectTransform* WorldLabelLayer::AddPanel(platform::Transform& anchor, platform::Vector2 worldSize,
                                                       platform::Vector2 designSize, std::function<bool()> visible,
                                                       PanelPose pose) {
    auto* panel = platform::ui::RectTransform::Create("Labels " + anchor.gameObject().Name(), &transform());
    panel->SetSizeDelta(designSize);
    panel->gameObject().SetActive(false);  // placed on the next refresh
    entries_.push_back(Entry{panel, &anchor, worldSize, designSize, std::move(visible), pose});
    return panel;
}

void WorldLabelLayer::RemovePanel(platform::ui::RectTransform* panel) {
    std::erase_if(entries_, [panel](const Entry& e) { return e.panel.Get() == panel; });
    if (panel) platform::Destroy(&panel->gameObject());
}

void WorldLabelLayer::Refresh() {
    const platform::Camera* camera = cards_internal::MainCamera();
    // Either end may have been destroyed elsewhere since the last refresh. A lost panel just loses
    // its entry, while a lost anchor takes its panel along. This has to come first, because the
    // passes below dereference both without checking.
    std::erase_if(entries_, [](const Entry& e) {
        if (!e.panel) return true;
        if (!e.anchor) {
            platform::Destroy(&e.panel->gameObject());
            return true;
        }
        return false;
    });
    struct Placed {
        Entry* entry;
        platform::Vector2 centre;
        platform::Vector2 half;
    };
    // Holds pointers into entries_, so nothing may add or remove entries until Refresh ends, and
    // that includes the visible callbacks.
    std::vector<Placed> placed;
    for (Entry& e : entries_) {
        platform::Transform& anchor = *e.anchor;
        bool show = camera != nullptr && anchor.gameObject().ActiveInHierarchy() && (!e.visible || e.visible());
        platform::Vector3 c, r, u;
        if (show) {
            c = camera->WorldToScreenPoint(anchor.Position());
            // The middles of the right and top edges in the anchor's own space, so its rotation
            // and scale are already in the projected points.
            r = camera->WorldToScreenPoint(anchor.TransformPoint({e.worldSize.x * 0.5f, 0, 0}));
            u = camera->WorldToScreenPoint(anchor.TransformPoint({0, e.worldSize.y * 0.5f, 0}));
            // A point behind the camera has no usable screen position, so one such point is enough
            // to hide the panel.
            show = c.z > 0 && r.z > 0 && u.z > 0;
        }
        if (show) {
            // Centre to edge is half the size: a centre at x 400 and a right edge at x 475 give a
            // width of 150 pixels.
            const float width = 2 * std::hypot(r.x - c.x, r.y - c.y);
            const float height = 2 * std::hypot(u.x - c.x, u.y - c.y);
            // An anchor seen edge-on shrinks below a pixel; it is left out of placed and therefore
            // hidden.
            if (width >= 1 && height >= 1) {
                platform::ui::RectTransform& panel = *e.panel;
                panel.SetPosition({c.x, c.y, 0});
                const float roll = e.pose == PanelPose::Upright ? 0.0f : std::atan2(r.y - c.y, r.x - c.x) * kRadToDeg;
                panel.SetLocalEulerAngles({0, 0, roll});
                const float scale = transform().LossyScale().x;  // canvas units to pixels
                // Dividing by the canvas scale turns pixels back into canvas units: 150 pixels for
                // a 150 unit design gives 1 at canvas scale 1, and 0.5 at canvas scale 2.
                panel.SetLocalScale({width / (e.designSize.x * scale), height / (e.designSize.y * scale), 1});
                e.depth = c.z;
                placed.push_back({&e, {c.x, c.y}, {width / 2, height / 2}});
            }
        }
    }
    // UI draws over the whole world: the labels of an anchor covered by a nearer one (a card
    // behind another in the pack's stack) would show through it, so they hide.
    for (const Placed& p : placed) {
        bool covered = false;
        for (const Placed& q : placed) {
            // Anchors at equal depth never cover each other.
            if (q.entry == p.entry || q.entry->depth >= p.entry->depth) continue;
            // Tests only whether this centre lies inside the nearer panel's unrotated box. With a
            // half width of 75, centres 60 apart horizontally can count as covered, 80 apart
            // cannot.
            if (std::abs(p.centre.x - q.centre.x) < q.half.x && std::abs(p.centre.y - q.centre.y) < q.half.y) {
                covered = true;
                break;
            }
        }
        p.entry->shown = !covered;
    }
    for (Entry& e : entries_) {
        const bool show = e.shown && std::any_of(placed.begin(), placed.end(), [&e](const Placed& p) { return p.entry == &e; });
        if (e.panel->gameObject().ActiveSelf() != show) e.panel->gameObject().SetActive(show);
        e.shown = false;
    }
    // Farther panels first, so a card in front covers the labels of the cards behind it.
    std::vector<Entry*> order;
    for (Entry& e : entries_) order.push_back(&e);
    // The stable sort keeps panels of equal depth in list order, so they don't swap from frame to
    // frame. Entries not placed this time sort by their last known depth.
    std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) { return a->depth > b->depth; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i]->panel->GetSiblingIndex() != i) order[i]->panel->SetSiblingIndex(i);
    }
}
