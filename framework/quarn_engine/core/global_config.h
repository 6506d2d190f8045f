// QuarnEngine::Core::GlobalConfig<T>: a configuration asset that becomes the one in use each
// time its stored fields have been read.
//
//   class TimerConfig : public QuarnEngine::Core::GlobalConfig<TimerConfig> { ... };
//   auto asset = Tolm::ConfigAssets::Load("TimerConfig");   // runs OnAfterDeserialize
//   TimerConfig::Instance();                                // that asset
//
// Instance() is null until such an asset has been read. The asset must be a T: anything else is
// a programming fault and throws std::logic_error. An asset that goes away while in use clears
// the instance.
#pragma once

#include <stdexcept>

#include "framework/quarn_engine/core/base_global_config.h"
#include "platform/type_name.h"

namespace QuarnEngine::Core {

template <class T>
class GlobalConfig : public BaseGlobalConfig {
public:
    static T* Instance() { return instance; }

    // Before the stored fields are written: nothing.
    void OnBeforeSerialize() override {}
    // Hook for subclasses, run when the asset has just been made.
    virtual void OnConfigAutoCreated() {}
    // After the stored fields are read: adopts this asset.
    void OnAfterDeserialize() override {
        T* typed = dynamic_cast<T*>(this);
        if (!typed) {
            throw std::logic_error("GlobalConfig<" + platform::ShortTypeName<T>() + ">: the asset is a " +
                                   platform::ShortTypeName(typeid(*this)) + ", not a " + platform::ShortTypeName<T>());
        }
        instance = typed;
        adopted = this;
    }

protected:
    GlobalConfig() = default;
    ~GlobalConfig() override {
        if (adopted == this) {
            instance = nullptr;
            adopted = nullptr;
        }
    }

private:
    static inline T* instance = nullptr;
    static inline const void* adopted = nullptr;  // the base of `instance`, to recognise it when it goes
};

}  // namespace QuarnEngine::Core
