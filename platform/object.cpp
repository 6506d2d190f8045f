/*
 * Gives each object its identity and tracks its lifetime through a shared token. The free
 * functions check their argument, then leave deferred removal and keeping across loads to the
 * current Engine.
 */
#include "platform/object.h"

#include <atomic>
#include <typeinfo>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/type_name.h"

namespace platform {

namespace {
// Starts at 1, so no object gets id 0; atomic, so objects built on different threads get different
// ids.
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(nextInstanceId++), life_(std::make_shared<internal::LifeToken>()) {}

// Passes on only the name. Sharing the token would make Refs to the original test false once the
// clone died.
Object::Object(const Object& other, CloneTag) : Object(other.name_) {}

// Refs co-own the token, so they can still read it after the object is gone.
Object::~Object() { life_->alive = false; }

std::string Object::TypeName() const { return ShortTypeName(typeid(*this)); }

bool IsMissingOrDestroyed(const Object* object) {
    // Stricter than testing a Ref, which stays true while removal is pending.
    return object == nullptr || !object->LifeToken()->alive || object->IsDestroyPending();
}

void Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->LifeToken()->alive) return;
    Engine::Current().QueueDestroy(*object, delaySeconds);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    if (object->Parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only keeps root objects; '" + object->Name() +
                     "' has a parent (move it to the root first)");
        return;
    }
    Engine::Current().KeepAcrossLoads(*object);
}

void DontDestroyOnLoad(Component* component) {
    if (component != nullptr) DontDestroyOnLoad(&component->gameObject());
}

}  // namespace platform
