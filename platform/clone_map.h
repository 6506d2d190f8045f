#pragma once
// CloneMap: the originals of a cloned hierarchy and their copies, handed to each cloned component's
// RemapReferences so that references into the cloned hierarchy point into the clone. References to
// objects outside the hierarchy stay as they are.
//
//     void RemapReferences(const CloneMap& map) override {
//         map.Remap(closeButton_);   // Button*        -> the clone's button
//         map.Remap(title_);         // Ref<Text>      -> the clone's text
//     }

#include <unordered_map>

#include "platform/object.h"

namespace platform {

class CloneMap {
public:
    // The copy of `original`, or nullptr when it is not part of the cloned hierarchy.
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

    template <class T>
    void Remap(T*& pointer) const {
        if (Object* copy = Find(pointer)) pointer = dynamic_cast<T*>(copy);
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (Object* copy = Find(ref.Unchecked())) ref = Ref<T>(dynamic_cast<T*>(copy));
    }

    void Add(const Object* original, Object* copy) { map_[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace platform
