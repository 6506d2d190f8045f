#include "cards/world/addressable_ctrl.h"

#include <utility>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace {

// What the platform's completion has delivered, shared between the routine and that completion.
struct PendingInstance {
    bool arrived = false;     // the platform has finished, with or without an object
    bool handedOver = false;  // the routine gave the object to its caller (or had no callback)
    bool abandoned = false;   // the routine ended or was stopped
    platform::Ref<platform::GameObject> result;
};

void ReleaseOrphan(platform::GameObject* instance) {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine && instance) engine->Templates().ReleaseInstance(instance);
}

// Lives in the routine's frame. When the routine is stopped before its caller got the object (its
// host destroyed or deactivated), nobody can ever own that object: release it now if it is here,
// or when it arrives.
struct OrphanGuard {
    std::shared_ptr<PendingInstance> pending;
    explicit OrphanGuard(std::shared_ptr<PendingInstance> p) : pending(std::move(p)) {}
    OrphanGuard(const OrphanGuard&) = delete;
    OrphanGuard& operator=(const OrphanGuard&) = delete;
    ~OrphanGuard() {
        pending->abandoned = true;
        if (pending->arrived && !pending->handedOver) ReleaseOrphan(pending->result.Get());
    }
};

}  // namespace

platform::Routine AddressableCtrl::InstantiateAsset(std::string address, OnInstantiated onInstantiated) {
    return Instantiate(std::move(address), nullptr, false, std::move(onInstantiated));
}

platform::Routine AddressableCtrl::InstantiateAsset(std::string address, platform::Transform* parent,
                                                    OnInstantiated onInstantiated) {
    // Held weakly: a parent destroyed before the routine's first step must not be touched.
    return Instantiate(std::move(address), platform::Ref<platform::Transform>(parent), parent != nullptr,
                       std::move(onInstantiated));
}

platform::Routine AddressableCtrl::Instantiate(std::string address, platform::Ref<platform::Transform> parent,
                                               bool hasParent, OnInstantiated onInstantiated) {
    auto pending = std::make_shared<PendingInstance>();
    OrphanGuard guard{pending};
    if (hasParent && !parent) co_return;  // nothing left to create it under: a failed load

    platform::AsyncOperation operation = platform::Engine::Current().Templates().InstantiateAsync(
        std::move(address), parent.Get(), [pending](platform::GameObject* root) {
            pending->arrived = true;
            pending->result = root;
            if (pending->abandoned && root) ReleaseOrphan(root);
        });
    co_yield operation;

    // A failed operation, or an object already gone again, is a failed load: no callback.
    if (operation.Failed() || !pending->result) co_return;
    pending->handedOver = true;
    if (onInstantiated) onInstantiated(pending->result.Get());
    co_yield platform::NextFrame{};
}
