// Tolm::Prototype: a pool of clones of one template object. Instantiate hands out the instance
// returned last (last in, first out) or a new clone placed like the template; ReturnToPool puts an
// instance back, inactive. A template hides itself when it first runs; destroying it takes the
// Prototype component of every pooled instance with it.
//
//   auto* bullet = bulletTemplate->Instantiate<Bullet>();
//   bullet->GetComponent<Tolm::Prototype>()->ReturnToPool();
#pragma once

#include <vector>

#include "framework/events/one_listener.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"

namespace Tolm {

class Prototype : public platform::Component {
public:
    OneListener<> OnReturnToPool;

    Prototype() = default;
    // A clone is an instance: it keeps the original link and starts with an empty pool.
    Prototype(const Prototype& other) : platform::Component(other), _originalPrototype(other._originalPrototype) {}

    bool isOriginalPrototype() const { return !_originalPrototype; }
    Prototype* originalPrototype() const { return _originalPrototype.Get(); }

    template <class T>
    T* Instantiate() {
        return HandOut().GetComponent<T>();
    }
    template <class T>
    T* GetOriginal() {
        Prototype* original = isOriginalPrototype() ? this : _originalPrototype.Get();
        return original ? original->gameObject().GetComponent<T>() : nullptr;
    }
    void ReturnToPool();
    void AddToPool(Prototype* instancePrototype);
    std::size_t PoolSize() const { return _instancePool.size(); }

    void Start() override;
    void OnDestroy() override;

private:
    platform::GameObject& HandOut();

    platform::Ref<Prototype> _originalPrototype;
    std::vector<platform::Ref<Prototype>> _instancePool;
};

}  // namespace Tolm
