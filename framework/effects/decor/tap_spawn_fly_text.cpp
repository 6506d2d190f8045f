/*
 * Clones the template under parent, places the clone relative to this object, then hands the
 * number, speed and duration to its FlyingText.
 */
#include "framework/effects/decor/tap_spawn_fly_text.h"

#include <string>

#include "framework/effects/decor/flying_text.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/templates.h"

namespace Tolm {

void TapSpawnFlyText::SpawnFlyText() {
    if (!flyTextTemplate) {
        platform::Log::Error("TapSpawnFlyText: no flyTextTemplate set");
        return;
    }
    platform::GameObject* copy = platform::Instantiate(*flyTextTemplate, parent.Get());
    if (!copy) return;
    // Set after parenting, as a world position, so the parent's own place does not shift the
    // number.
    copy->transform().SetPosition(transform().Position() + platform::Vector3(0.0f, 1.0f, 0.0f));
    auto* text = copy->GetComponent<FlyingText>();
    if (!text) return;
    const int value = platform::Engine::Current().Random().Range(-98, 0);  // -98 .. -1
    text->Init(std::to_string(value), speedFlyText, duration);
}

}  // namespace Tolm
