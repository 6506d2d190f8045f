// QuarnEngine::Core::SingletonCollection<T1, T2>: a list asset of T2 items that becomes the one
// in use (as T1) each time its stored fields have been read.
//
// Instance() is null until such an asset has been read; the asset must be a T1 (anything else
// throws std::logic_error). An asset that goes away while in use clears the instance.
#pragma once

#include <stdexcept>

#include "framework/quarn_engine/core/list_asset.h"
#include "platform/type_name.h"

namespace QuarnEngine::Core {

template <class T1, class T2>
class SingletonCollection : public ListAsset<T2> {
public:
    static T1* Instance() { return instance; }

    // The list asset's own step first, then adopts this asset.
    void OnAfterDeserialize() override {
        ListAsset<T2>::OnAfterDeserialize();
        T1* typed = dynamic_cast<T1*>(this);
        if (!typed) {
            throw std::logic_error("SingletonCollection<" + platform::ShortTypeName<T1>() +
                                   ">: the asset is not a " + platform::ShortTypeName<T1>());
        }
        instance = typed;
        adopted = this;
    }

protected:
    SingletonCollection() = default;
    ~SingletonCollection() override {
        if (adopted == this) {
            instance = nullptr;
            adopted = nullptr;
        }
    }

private:
    static inline T1* instance = nullptr;
    static inline const void* adopted = nullptr;  // the base of `instance`, to recognise it when it goes
};

}  // namespace QuarnEngine::Core
