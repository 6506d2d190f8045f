#include "playthrough/screen_scan.h"

#include <algorithm>

#include "cards/opening/card_pack.h"
#include "cards/opening/promo_card.h"

#include "framework/dialog/dialog_manager.h"
#include "platform/camera.h"
#include "platform/input/input.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene_manager.h"
#include "platform/services/screen_metrics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace playthrough {
namespace {

std::string PathOf(const platform::GameObject& object) {
    std::string path = object.Name();
    for (const platform::GameObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

bool IsSelfOrInside(const platform::GameObject* hit, const platform::GameObject& button) {
    for (; hit; hit = hit->Parent()) {
        if (hit == &button) return true;
    }
    return false;
}

// A tap (or, given `to`, a drag) on `object`.
Tappable On(const platform::GameObject& object, platform::Vector2 at, std::string path) {
    Tappable tappable;
    tappable.object = platform::Ref<platform::GameObject>(const_cast<platform::GameObject*>(&object));
    tappable.at = at;
    tappable.path = std::move(path);
    return tappable;
}
Tappable DragOn(const platform::GameObject& object, platform::Vector2 from, platform::Vector2 to, std::string path) {
    Tappable drag = On(object, from, std::move(path));
    drag.gesture = Tappable::Gesture::Drag;
    drag.to = to;
    return drag;
}

bool OnScreen(platform::Vector2 at) {
    return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(platform::ScreenMetrics::Width()) &&
           at.y < static_cast<float>(platform::ScreenMetrics::Height());
}

std::string Where(platform::Vector2 at) {
    return "(" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ")";
}

// Under an active, enabled canvas: what a UI element needs to be drawn and take the pointer.
bool UnderActiveCanvas(const platform::Component& component) {
    const auto* canvas = component.GetComponentInParent<platform::ui::Canvas>();
    return canvas && canvas->Enabled();
}

// The screen rectangle of a UI rectangle (screen-space canvases: world space is screen pixels).
struct ScreenBox {
    platform::Vector2 min, max;
    platform::Vector2 Centre() const { return (min + max) / 2; }
};
ScreenBox BoxOf(const platform::ui::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    ScreenBox box{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
    for (const auto& corner : corners) {
        box.min = platform::Vector2::Min(box.min, {corner.x, corner.y});
        box.max = platform::Vector2::Max(box.max, {corner.x, corner.y});
    }
    return box;
}

// Scroll views with content hidden on a side: a drag across half the view (as seen on the
// screen) that brings that side in, pressed where the view itself takes the pointer.
void AddScrollDrags(std::vector<Tappable>& found, std::vector<std::string>* refused) {
    constexpr float kSlack = 1;  // pixels of hidden content not worth a drag
    for (platform::ui::ScrollRect* scroll : platform::FindObjectsOfType<platform::ui::ScrollRect>()) {
        const platform::GameObject& object = scroll->gameObject();
        if (!scroll->Enabled() || !object.ActiveInHierarchy() || !scroll->content || !UnderActiveCanvas(*scroll))
            continue;
        const auto* view = scroll->viewport ? scroll->viewport.Get()
                                            : dynamic_cast<const platform::ui::RectTransform*>(&object.transform());
        if (!view) continue;
        const ScreenBox shown = BoxOf(*view), content = BoxOf(*scroll->content);
        // The part of the view on the screen.
        const ScreenBox visible{platform::Vector2::Max(shown.min, {0, 0}),
                                platform::Vector2::Min(shown.max, {static_cast<float>(platform::ScreenMetrics::Width()) - 1,
                                                                   static_cast<float>(platform::ScreenMetrics::Height()) - 1})};
        if (visible.max.x <= visible.min.x || visible.max.y <= visible.min.y) continue;
        const platform::Vector2 centre = visible.Centre();
        const platform::Vector2 half = (visible.max - visible.min) / 4;  // the drag spans half the view
        struct Side {
            const char* name;
            bool hidden;
            platform::Vector2 move;  // the pointer's way: the content follows it
        };
        const Side sides[] = {
            {"left", scroll->horizontal && content.max.x > shown.max.x + kSlack, {-half.x, 0}},
            {"right", scroll->horizontal && content.min.x < shown.min.x - kSlack, {half.x, 0}},
            {"up", scroll->vertical && content.min.y < shown.min.y - kSlack, {0, half.y}},
            {"down", scroll->vertical && content.max.y > shown.max.y + kSlack, {0, -half.y}},
        };
        for (const Side& side : sides) {
            if (!side.hidden) continue;
            const platform::Vector2 from = centre - side.move, to = centre + side.move;
            const std::string path = std::string("drag ") + side.name + ":" + PathOf(object);
            const platform::ui::RaycastResult top = platform::ui::EventSystem::Current().Raycast(from);
            if (!top.IsValid() || !IsSelfOrInside(top.gameObject.Get(), object)) {
                if (refused)
                    refused->push_back(path + ": covered at " + Where(from) +
                                       (top.IsValid() ? " by " + PathOf(*top.gameObject) : " (no pointer target)"));
                continue;
            }
            found.push_back(DragOn(object, from, to, path));
        }
    }
}

// Scene objects a tap reaches through the main camera's ray (battle cards, mini-game pieces): every
// active collider whose centre is in front of the camera and on the screen, where no UI target
// takes the pointer, and where the ray's nearest hit is the collider itself.
void AddWorldTappables(platform::Camera& camera, std::vector<Tappable>& found, std::vector<std::string>* refused) {
    const int mask = camera.cullingMask & platform::LayerMask::kDefaultRaycastLayers;
    for (platform::Collider* collider : platform::FindObjectsOfType<platform::Collider>()) {
        if (!collider->Enabled()) continue;
        const platform::GameObject& object = collider->gameObject();
        const platform::Vector3 screen = camera.WorldToScreenPoint(collider->GetBounds().center);
        const platform::Vector2 at{screen.x, screen.y};
        if (screen.z <= 0 || !OnScreen(at)) continue;
        // The ray first: it is cheaper than the UI's walk of every canvas.
        platform::RaycastHit hit;
        if (!platform::Physics::Raycast(camera.ScreenPointToRay(screen), &hit, platform::Mathf::Infinity, mask,
                                        platform::QueryTriggers::Collide) ||
            hit.collider != collider) {
            if (refused) refused->push_back("world " + PathOf(object) + ": another collider is nearer");
            continue;
        }
        if (platform::ui::EventSystem::Current().Raycast(at).IsValid()) {
            if (refused) refused->push_back("world " + PathOf(object) + ": under the UI");
            continue;
        }
        found.push_back(On(object, at, "world:" + PathOf(object)));
    }
}

// Scene objects that read the whole-screen pointer rather than a ray: the drag starts at the
// object's projected point, whatever is over it (a player's finger lands there too).
void AddWorldDrag(platform::Camera& camera, const platform::GameObject& object, platform::Vector3 point, bool vertical,
                  std::vector<Tappable>& found) {
    const platform::Vector3 screen = camera.WorldToScreenPoint(point);
    const platform::Vector2 at{screen.x, screen.y};
    if (screen.z <= 0 || !OnScreen(at)) return;
    // A third of the screen: well past what a tear or a swipe needs, and inside the screen.
    const float width = static_cast<float>(platform::ScreenMetrics::Width());
    const float height = static_cast<float>(platform::ScreenMetrics::Height());
    const auto clamped = [&](platform::Vector2 p) {
        return platform::Vector2{std::clamp(p.x, 0.0f, width - 1), std::clamp(p.y, 0.0f, height - 1)};
    };
    const platform::Vector2 way = vertical ? platform::Vector2{0, height / 3} : platform::Vector2{width / 3, 0};
    const char* names[2] = {vertical ? "up" : "right", vertical ? "down" : "left"};
    for (int sign = 0; sign < 2; ++sign) {
        const platform::Vector2 to = clamped(sign == 0 ? at + way : at - way);
        found.push_back(DragOn(object, at, to, std::string("drag ") + names[sign] + ":world:" + PathOf(object)));
    }
}

void AddWorldDrags(platform::Camera& camera, std::vector<Tappable>& found) {
    // A pack is torn by a vertical drag (down for most packs, up for the special one).
    for (CardPack* pack : platform::FindObjectsOfType<CardPack>()) {
        if (!pack->Enabled() || !pack->gameObject().ActiveInHierarchy() || pack->isOpenPack) continue;
        const platform::Transform& body = pack->cardRenderer ? pack->cardRenderer->transform() : pack->transform();
        AddWorldDrag(camera, pack->gameObject(), body.Position(), /*vertical=*/true, found);
    }
    // A dealt card waiting for its swipe is thrown aside by a horizontal drag.
    for (PromoCard* card : platform::FindObjectsOfType<PromoCard>()) {
        if (!card->Enabled() || !card->gameObject().ActiveInHierarchy() || !card->canDragCard || !card->canOpenCard ||
            card->isOpenCard)
            continue;
        AddWorldDrag(camera, card->gameObject(), card->transform().Position(), /*vertical=*/false, found);
    }
}

}  // namespace

std::vector<Tappable> TappableButtons(std::vector<std::string>* refused) {
    std::vector<Tappable> found;
    auto refuse = [&](const platform::GameObject& object, const std::string& why) {
        if (refused) refused->push_back(PathOf(object) + ": " + why);
    };
    for (platform::ui::Button* button : platform::FindObjectsOfType<platform::ui::Button>()) {
        const platform::GameObject& object = button->gameObject();
        if (!button->Enabled() || !object.ActiveInHierarchy()) continue;
        if (!button->IsInteractable()) {
            refuse(object, "not interactable");
            continue;
        }
        if (!UnderActiveCanvas(*button)) {
            refuse(object, "no active canvas");
            continue;
        }
        const auto* rect = dynamic_cast<const platform::ui::RectTransform*>(&object.transform());
        if (!rect) {
            refuse(object, "no rectangle");
            continue;
        }
        const platform::Vector2 at = BoxOf(*rect).Centre();
        if (!OnScreen(at)) {
            refuse(object, "centre off the screen at " + Where(at));
            continue;
        }
        const platform::ui::RaycastResult top = platform::ui::EventSystem::Current().Raycast(at);
        if (!top.IsValid()) {
            refuse(object, "nothing takes the pointer at its centre " + Where(at));
            continue;
        }
        if (!IsSelfOrInside(top.gameObject.Get(), object)) {
            refuse(object, "covered at " + Where(at) + " by " + PathOf(*top.gameObject));
            continue;
        }
        found.push_back(On(object, at, PathOf(object)));
    }
    AddScrollDrags(found, refused);
    if (platform::Camera* camera = platform::Camera::Main()) {
        AddWorldTappables(*camera, found, refused);
        AddWorldDrags(*camera, found);
    }
    // Scene order is creation order, which may change between builds: sort so a seed repeats.
    std::sort(found.begin(), found.end(), [](const Tappable& a, const Tappable& b) {
        return a.path != b.path ? a.path < b.path : (a.at.x != b.at.x ? a.at.x < b.at.x : a.at.y < b.at.y);
    });
    return found;
}

void Perform(const Tappable& action, const std::function<void()>& frame) {
    platform::InputState& input = platform::Input::State();
    input.SetMousePosition(action.at);
    input.PressMouseButton(0);
    frame();
    if (action.gesture == Tappable::Gesture::Drag) {
        for (int step = 1; step <= kDragMoveFrames; ++step) {
            const float t = static_cast<float>(step) / kDragMoveFrames;
            input.SetMousePosition(action.at + (action.to - action.at) * t);
            frame();
        }
    }
    input.ReleaseMouseButton(0);
    frame();
}

std::string ScreenName() {
    std::string name = platform::Engine::Current().Scenes().ActiveScene().Name() + ":";
    std::vector<std::string> dialogs;
    if (auto* manager = Tolm::DialogManager::Instance()) {
        for (const auto& entry : manager->Dialogs) {
            if (entry && entry->gameObject().ActiveInHierarchy()) dialogs.push_back(entry->TypeName());
        }
    }
    std::sort(dialogs.begin(), dialogs.end());
    if (dialogs.empty()) return name + " -";
    for (std::size_t i = 0; i < dialogs.size(); ++i) name += (i ? "+" : " ") + dialogs[i];
    return name;
}

}  // namespace playthrough
