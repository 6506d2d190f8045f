// Tolm::SingletonData<T>: a plain (non-scene) object of which the process keeps one.
//
//   class Settings : public Tolm::SingletonData<Settings> { ... };
//   Settings::Instance()->volume = 0.5f;
//
// The first Instance() call creates one T with its parameterless constructor; every later call
// returns that same object. It is never replaced or destroyed before the process ends.
#pragma once

#include <memory>

namespace Tolm {

template <class T>
class SingletonData {
public:
    // The one T, created on first use.
    static T* Instance() {
        if (!instance) instance = std::make_unique<T>();
        return instance.get();
    }

protected:
    SingletonData() = default;

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace Tolm
