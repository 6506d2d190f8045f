// Tolm::SingletonScriptableObject<T>: a configuration asset of which one is in use, loaded from
// the shipped resource named after T on first use.
//
//   class GameSettings : public Tolm::SingletonScriptableObject<GameSettings> { ... };
//   GameSettings::Instance()->musicVolume;
//
// Instance() loads the asset at the resource path of T's short class name ("GameSettings")
// when none is held. When no such resource exists it logs "Creating Resources/<name>.asset"
// and uses a fresh in-memory T instead, so the accessor never fails.
#pragma once

#include <memory>
#include <string>

#include "framework/config_asset.h"
#include "framework/config_assets.h"
#include "platform/log.h"
#include "platform/type_name.h"

namespace Tolm {

template <class T>
class SingletonScriptableObject : public ConfigAsset {
public:
    // The asset in use; see above.
    static T* Instance() {
        if (!instance) GetInstance(platform::ShortTypeName<T>());
        return instance.get();
    }

    // Loads the resource at `name` as a T into the instance, or a fresh T (with the log line)
    // when there is none or it is not a T.
    static void GetInstance(const std::string& name) {
        std::unique_ptr<ConfigAsset> asset = ConfigAssets::Load(name);
        if (T* typed = dynamic_cast<T*>(asset.get())) {
            asset.release();
            instance.reset(typed);
            return;
        }
        platform::Log::Info("Creating Resources/" + name + ".asset");
        instance = std::make_unique<T>();
    }

protected:
    SingletonScriptableObject() = default;
    ~SingletonScriptableObject() override = 0;

private:
    static inline std::unique_ptr<T> instance;
};

template <class T>
SingletonScriptableObject<T>::~SingletonScriptableObject() = default;

}  // namespace Tolm
