// ServiceLocator: a process-wide registry of scene components by type.
//
//   ServiceLocator::RegisterService<CardShop>(shop);     // info "Service registered: CardShop"
//   CardShop* shop = ServiceLocator::GetService<CardShop>();
//   ServiceLocator::UnregisterService<CardShop>();
//
// Registering a type twice throws std::logic_error "Service of type <T> already registered";
// fetching an unregistered type throws std::logic_error "Service of type <T> not found"; the
// table is unchanged either way. A registered component that has since been destroyed is
// fetched as null. <T> is the type's full name. Each operation is safe from any thread (the
// check and the store of RegisterService happen under one lock); the components themselves are
// main-thread objects. The table lives for the whole run; scene loads do not clear it.
#pragma once

#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/component.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/type_name.h"

namespace Tolm::internal {
class EngineScopedReset;
}

class ServiceLocator {
public:
    template <class T>
    static void RegisterService(T* service);
    template <class T>
    static T* GetService();
    // Removes T's entry when there is one; logs "Service unregistered: <T>" either way.
    template <class T>
    static void UnregisterService();

private:
    static Tolm::internal::EngineScopedReset& TableReset();
    static void ArmReset();

    static inline std::mutex _lock;
    static inline std::unordered_map<std::type_index, platform::Ref<platform::Component>> _services;
};

template <class T>
void ServiceLocator::RegisterService(T* service) {
    static_assert(std::is_base_of_v<platform::Component, T>, "ServiceLocator: services are scene components");
    const std::string name = platform::FullTypeName(typeid(T));
    {
        std::lock_guard lock(_lock);
        if (_services.contains(typeid(T))) throw std::logic_error("Service of type " + name + " already registered");
        _services.emplace(typeid(T), platform::Ref<platform::Component>(service));
        ArmReset();
    }
    platform::Log::Info("Service registered: " + name);
}

template <class T>
T* ServiceLocator::GetService() {
    std::lock_guard lock(_lock);
    auto found = _services.find(typeid(T));
    if (found == _services.end())
        throw std::logic_error("Service of type " + platform::FullTypeName(typeid(T)) + " not found");
    return static_cast<T*>(found->second.Get());
}

template <class T>
void ServiceLocator::UnregisterService() {
    {
        std::lock_guard lock(_lock);
        _services.erase(typeid(T));
    }
    platform::Log::Info("Service unregistered: " + platform::FullTypeName(typeid(T)));
}
