// Tolm::UIScreen: a full screen of the stack-based screen layer (Tolm::ScreenManager), with its
// switchable parts (ElementUI). The game's own screens are dialogs (framework/dialog/); this layer
// stands beside them for features that want a back stack.
//
//     class ShopScreen : public Tolm::UIScreen { void RefreshUI() override { ... } };
//     Tolm::ScreenManager::Instance()->Show<ShopScreen>();
//     shop->ShowElement<OfferBanner>();     // other elements stay as they are
#pragma once

#include <vector>

#include "framework/screens/element_ui.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/object.h"

namespace Tolm {

class UIScreen : public platform::Component {
public:
    // Logged by GetElement<T> when no element is a T.
    static constexpr const char* kNoElementLine = "[ElementUIList] No element exists in List";

    // The screen's elements; empty at construction.
    std::vector<platform::Ref<ElementUI>> elementUIList;
    // The element shown last by ShowElement<T>.
    platform::Ref<ElementUI> currentElementUI;

    UIScreen() = default;
    UIScreen(const UIScreen& other) = default;

    // Activates the screen's object.
    virtual void Show();
    // Deactivates the screen's object.
    virtual void Hide();
    // Redraws from current data. Empty here.
    virtual void RefreshUI() {}

    // Appends `element` unless the list holds it already (null is ignored).
    void AddElementToList(ElementUI* element);
    // Removes `element` from the list.
    void RemoveElementToList(ElementUI* element);

    // The first element that is a T; none: the error line kNoElementLine and null.
    template <class T>
    T* GetElement() const;
    // Shows the first element that is a T, makes it currentElementUI and returns it; none: null,
    // without a log. Other elements are not hidden.
    template <class T>
    T* ShowElement();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    template <class T>
    T* FindElement() const {
        for (const platform::Ref<ElementUI>& element : elementUIList)
            if (T* found = dynamic_cast<T*>(element.Get())) return found;
        return nullptr;
    }
};

template <class T>
T* UIScreen::GetElement() const {
    T* found = FindElement<T>();
    if (!found) platform::Log::Error(kNoElementLine);
    return found;
}

template <class T>
T* UIScreen::ShowElement() {
    T* found = FindElement<T>();
    if (!found) return nullptr;
    found->Show();
    currentElementUI = found;
    return found;
}

}  // namespace Tolm
