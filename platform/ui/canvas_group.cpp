/*
 * Folds the canvas groups from the top of the hierarchy down to an object into one alpha and two
 * flags. EffectOn gathers the ancestors and runs Combine on each, while a tree walk can call
 * Combine alone with the parent's result.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"

namespace platform::ui {

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited, const GameObject& object) {
    Effect effect = inherited;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* group = ComponentCast<CanvasGroup>(&object.ComponentAt(i));
        if (!group || !group->Enabled()) continue;
        // The reset precedes this group's own values, so those still count: inherited alpha 0.5
        // and own alpha 0.8 give 0.8, not 0.4.
        if (group->ignoreParentGroups) effect = Effect{};
        effect.alpha *= std::clamp(group->alpha, 0.f, 1.f);
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    }
    return effect;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->Parent()) chain.push_back(o);
    Effect effect;
    // Runs from the root down, because a group that resets must discard only what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = Combine(effect, **it);
    return effect;
}

}  // namespace platform::ui
