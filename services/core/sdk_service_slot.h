#pragma once
// SdkServiceSlot<Service>: the outside service one kit manager talks to: the one a test or the
// start-up installed with Use, else a stand-in made on first Get. Dropped when the engine shuts
// down, so each engine starts with a fresh stand-in.
//
//   SdkServiceSlot<platform::AnalyticsService> g_service;      // one per manager, static storage
//   platform::AnalyticsService& FirebaseManager::Service() { return g_service.Get(); }
//   void FirebaseManager::UseService(std::shared_ptr<...> s) { g_service.Use(std::move(s)); }
//
// Install and first use happen on the main thread; a service thread may then read the service
// through a pointer it was handed. The slot must outlive every engine it arms with (static
// storage), as SdkEngineReset says.

#include <memory>
#include <utility>

#include "services/core/sdk_engine_reset.h"

template <class Service>
class SdkServiceSlot {
public:
    SdkServiceSlot() = default;
    SdkServiceSlot(const SdkServiceSlot&) = delete;
    SdkServiceSlot& operator=(const SdkServiceSlot&) = delete;

    // The installed service, else a stand-in made now.
    Service& Get() { return *Shared(); }
    // The same as a shared handle, for a manager that keeps the service it started with.
    const std::shared_ptr<Service>& Shared() {
        if (!service_) {
            reset_.Arm();
            service_ = std::make_shared<Service>();
        }
        return service_;
    }
    // Whether a service is installed or made already.
    bool Installed() const { return service_ != nullptr; }
    // Installs `service` (nullptr: the next Get makes a stand-in).
    void Use(std::shared_ptr<Service> service) {
        reset_.Arm();
        service_ = std::move(service);
    }

private:
    std::shared_ptr<Service> service_;
    // Dropping the last handle may join a stand-in's worker thread: done at engine shutdown.
    SdkEngineReset reset_{[this] { service_.reset(); }};
};
