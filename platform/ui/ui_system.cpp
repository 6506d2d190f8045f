#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/internal/engine_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_rebuilder.h"

namespace platform::ui {

UiSystem::UiSystem(Engine& engine) {
    // The event system's Input-phase hook exists as soon as there is UI to receive pointers.
    EventSystem::Current();
    // Late in LateUpdate: after the components' LateUpdate and the late tweens (order 0).
    engine.AddFrameHook(FramePhase::LateUpdate, 1000, [this] { LateStep(); });
}

UiSystem& UiSystem::Current() { return internal::EngineService<UiSystem>::Current(); }

void UiSystem::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::Canvases() {
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    for (const Ref<Canvas>& c : canvases_)
        if (c) out.push_back(c.Get());
    return out;
}

void UiSystem::LateStep() {
    for (Canvas* c : Canvases())
        if (c->IsActiveAndEnabled()) c->FitToScreen();
    LayoutRebuilder::RebuildDirtyLayouts();
}

}  // namespace platform::ui
