#pragma once
// SdkInstalled<T>: the slot of a narrow interface that a later part of the kit (or a test)
// installs: not owned, and emptied when the engine shuts down so the next engine starts without
// it. One slot per interface, as a static of the interface.
//
//   class IInternetBanners { public: static inline SdkInstalled<IInternetBanners> installed; ... };
//   IInternetBanners::installed.Set(&facade);
//   if (auto* banners = IInternetBanners::installed.Get()) banners->Dismiss...();

#include "services/core/sdk_engine_reset.h"

template <class T>
class SdkInstalled {
public:
    // Installs `value` (nullptr: none) and returns the previous one. Main thread.
    T* Set(T* value) {
        reset_.Arm();
        T* previous = value_;
        value_ = value;
        return previous;
    }
    T* Get() const { return value_; }

private:
    T* value_ = nullptr;
    SdkEngineReset reset_{[this] { value_ = nullptr; }};
};
