#include "playthrough/screen_scan.h"

#include <algorithm>

#include "framework/dialog/dialog_manager.h"
#include "platform/camera.h"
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

// Scene objects a tap reaches through the main camera's ray (battle cards, mini-game pieces): every
// active collider whose centre is in front of the camera and on the screen, where no UI target
// takes the pointer, and where the ray's nearest hit is the collider itself.
void AddWorldTappables(std::vector<Tappable>& found, std::vector<std::string>* refused) {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) return;
    const float width = static_cast<float>(platform::ScreenMetrics::Width());
    const float height = static_cast<float>(platform::ScreenMetrics::Height());
    const int mask = camera->cullingMask & platform::LayerMask::kDefaultRaycastLayers;
    for (platform::Collider* collider : platform::FindObjectsOfType<platform::Collider>()) {
        if (!collider->Enabled()) continue;
        const platform::GameObject& object = collider->gameObject();
        const platform::Vector3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
        const platform::Vector2 at{screen.x, screen.y};
        if (screen.z <= 0 || at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) continue;
        if (platform::ui::EventSystem::Current().Raycast(at).IsValid()) {
            if (refused) refused->push_back("world " + PathOf(object) + ": under the UI");
            continue;
        }
        platform::RaycastHit hit;
        if (!platform::Physics::Raycast(camera->ScreenPointToRay(screen), &hit, platform::Mathf::Infinity, mask,
                                        platform::QueryTriggers::Collide) ||
            hit.collider != collider) {
            if (refused) refused->push_back("world " + PathOf(object) + ": another collider is nearer");
            continue;
        }
        found.push_back({platform::Ref<platform::GameObject>(const_cast<platform::GameObject*>(&object)), at,
                         "world:" + PathOf(object)});
    }
}

}  // namespace

std::vector<Tappable> TappableButtons(std::vector<std::string>* refused) {
    std::vector<Tappable> found;
    auto refuse = [&](const platform::GameObject& object, const std::string& why) {
        if (refused) refused->push_back(PathOf(object) + ": " + why);
    };
    const float width = static_cast<float>(platform::ScreenMetrics::Width());
    const float height = static_cast<float>(platform::ScreenMetrics::Height());
    for (platform::ui::Button* button : platform::FindObjectsOfType<platform::ui::Button>()) {
        const platform::GameObject& object = button->gameObject();
        if (!button->Enabled() || !object.ActiveInHierarchy()) continue;
        if (!button->IsInteractable()) {
            refuse(object, "not interactable");
            continue;
        }
        const auto* canvas = button->GetComponentInParent<platform::ui::Canvas>();
        if (!canvas || !canvas->Enabled()) {
            refuse(object, "no active canvas");
            continue;
        }
        const auto* rect = dynamic_cast<const platform::ui::RectTransform*>(&object.transform());
        if (!rect) {
            refuse(object, "no rectangle");
            continue;
        }
        const auto corners = rect->GetWorldCorners();
        const platform::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        const std::string where = "(" + std::to_string(static_cast<int>(at.x)) + ", " +
                                  std::to_string(static_cast<int>(at.y)) + ")";
        if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) {
            refuse(object, "centre off the screen at " + where);
            continue;
        }
        const platform::ui::RaycastResult top = platform::ui::EventSystem::Current().Raycast(at);
        if (!top.IsValid()) {
            refuse(object, "nothing takes the pointer at its centre " + where);
            continue;
        }
        if (!IsSelfOrInside(top.gameObject.Get(), object)) {
            refuse(object, "covered at " + where + " by " + PathOf(*top.gameObject));
            continue;
        }
        found.push_back({platform::Ref<platform::GameObject>(const_cast<platform::GameObject*>(&object)), at,
                         PathOf(object)});
    }
    AddWorldTappables(found, refused);
    // Scene order is creation order, which may change between builds: sort so a seed repeats.
    std::sort(found.begin(), found.end(), [](const Tappable& a, const Tappable& b) {
        return a.path != b.path ? a.path < b.path : (a.at.x != b.at.x ? a.at.x < b.at.x : a.at.y < b.at.y);
    });
    return found;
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
