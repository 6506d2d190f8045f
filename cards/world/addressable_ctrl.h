// AddressableCtrl: the one way the game creates scene objects (and loads typed assets) from asset
// addresses and hands them to the code that asked. Every operation returns a routine that does not
// run by itself: the caller starts it on a scene object of its own and, as a rule, waits for it.
//
//     Routine CardPack::Open() {                     // a routine of the caller
//         co_yield AddressableCtrl::InstantiateAsset(cardPackPrefAddress, [this](GameObject* pack) {
//             cardPack = pack;                       // stored before the caller goes on
//         });
//         if (!cardPack) co_return;                  // the load failed: nothing was created
//         ...
//         Engine::Current().Templates().ReleaseInstance(cardPack);   // the caller releases it
//     }
//
// Each routine: starts the platform's operation for the address and waits until it has completed;
// on failure it ends at once, without a callback and without a message of its own; on success it
// calls the callback once with the result, then waits one more frame and ends. A caller waiting on
// the routine therefore resumes one frame after its callback ran, and finds its result unset after
// a failure. A missing callback is allowed: the object is still created and nobody receives it.
//
// Build the routine in a local before `co_yield` when its callback captures by value: GCC 12
// destroys the captures of a lambda temporary inside a co_yield expression twice.
//
// Ownership: what the callback receives belongs to the caller, which releases an instance through
// Templates::ReleaseInstance when done. The loader releases only what no caller can ever receive:
// an instance that arrives after the routine was stopped (its host object destroyed or deactivated
// before the load finished, or the routine stopped), so such loads leave nothing behind.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cards/world/addressable_asset.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class AddressableCtrl {
public:
    using OnInstantiated = std::function<void(platform::GameObject*)>;
    template <class T>
    using OnLoaded = std::function<void(std::shared_ptr<const T>)>;

    // Creates the template at `address` as a root of the active scene.
    static platform::Routine InstantiateAsset(std::string address, OnInstantiated onInstantiated);
    // Creates it as a child of `parent`, keeping its own local placement. A parent gone before the
    // load finishes makes the load fail.
    static platform::Routine InstantiateAsset(std::string address, platform::Transform* parent,
                                              OnInstantiated onInstantiated);
    // Loads the asset of type T (see AddressableAsset) without creating a scene object; it arrives on
    // the next frame. The caller keeps it as long as it holds the pointer.
    template <class T>
    static platform::Routine LoadAsset(std::string address, OnLoaded<T> onLoaded);

private:
    static platform::Routine Instantiate(std::string address, platform::Ref<platform::Transform> parent,
                                         bool hasParent, OnInstantiated onInstantiated);
};

template <class T>
platform::Routine AddressableCtrl::LoadAsset(std::string address, OnLoaded<T> onLoaded) {
    // Assets by address are never there at once: they arrive on a later frame.
    co_yield platform::NextFrame{};
    std::shared_ptr<const T> asset = AddressableAsset<T>::Load(address);
    if (!asset) co_return;
    if (onLoaded) onLoaded(std::move(asset));
    co_yield platform::NextFrame{};
}
