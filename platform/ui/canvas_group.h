#pragma once
// CanvasGroup: alpha, interactivity and pointer blocking for a whole UI subtree.
//
// Groups nest: the alpha of an element is the product of the groups above it, and it is
// interactable and blocks the pointer only while every group above it allows it. A group with
// ignoreParentGroups starts afresh: the groups above it no longer count. Alpha 0 hides a subtree
// but, like any drawn element, it still catches the pointer unless blocksRaycasts is off.

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on `object` and above it.
    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);
    // Folds one object's groups into the effect inherited from its parent.
    static Effect Combine(const Effect& inherited, const GameObject& object);
};

}  // namespace platform::ui
