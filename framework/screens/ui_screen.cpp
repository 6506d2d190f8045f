/*
 * Keeps a screen's element list free of duplicates and switches the screen by its game object's
 * active state, leaving the list alone.
 */
#include "framework/screens/ui_screen.h"

#include <algorithm>

#include "platform/game_object.h"

namespace Tolm {

void UIScreen::Show() { gameObject().SetActive(true); }

void UIScreen::Hide() { gameObject().SetActive(false); }

void UIScreen::AddElementToList(ElementUI* element) {
    if (!element) return;
    const bool held = std::any_of(elementUIList.begin(), elementUIList.end(),
                                  [element](const platform::Ref<ElementUI>& e) { return e == element; });
    if (!held) elementUIList.emplace_back(element);
}

void UIScreen::RemoveElementToList(ElementUI* element) {
    // An element that is not in the list leaves it unchanged.
    std::erase_if(elementUIList, [element](const platform::Ref<ElementUI>& e) { return e.Unchecked() == element; });
}

// Without this, a cloned screen would go on switching the original's elements.
void UIScreen::RemapReferences(const platform::CloneMap& map) {
    for (platform::Ref<ElementUI>& element : elementUIList) map.Remap(element);
    map.Remap(currentElementUI);
}

}  // namespace Tolm
