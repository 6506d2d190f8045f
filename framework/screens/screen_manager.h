// Tolm::ScreenManager: the stack-based screen layer beside the dialog system. It switches between
// full screens (Tolm::UIScreen) and keeps the screens left by forward navigation on a back stack.
//
//     auto* screens = Tolm::ScreenManager::Instance();
//     screens->Screens = {home, shop};     // scene data, or GetAllScreenForChild()
//     screens->Setup();                     // every screen starts up and ends hidden
//     screens->Show<HomeScreen>();          // home shown
//     screens->Show<ShopScreen>();          // home hidden and pushed, shop shown
//     screens->Back();                      // shop hidden, home shown again and current
//
// Show<T>(back) hides the current screen, pushes it unless `back` is set, raises
// OnSwitchingScreens(from, to), shows T, makes it current and raises OnShowingScreen(T).
// Back() pops the last left screen and shows it the same way as Show<T>(true) would (hiding the
// current one and making the popped one current), so the stack and what is visible agree.
// No screen of the game uses this layer yet; it is here for features that want a back stack.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "framework/screens/ui_screen.h"
#include "framework/singleton_mono.h"
#include "platform/clone_map.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/ui_event.h"

namespace Tolm {

class ScreenManager : public SingletonMono<ScreenManager> {
public:
    static constexpr const char* kNoScreenLine = "[ScreenTransitionController] No Screen exists in List Screens";
    static constexpr const char* kShowMissingLine = "[ScreenController] Could not find screen in list screens ";
    static constexpr const char* kShowingLine = "[ScreenController] Showing screen ";
    static constexpr const char* kEmptyBackLine =
        "[ScreenController] There is no screen on the back stack to go back to.";

    // The screens it manages; scene data, or rebuilt by GetAllScreenForChild.
    std::vector<platform::Ref<UIScreen>> Screens;
    // Screens left by forward navigation, the last left at the end.
    std::vector<platform::Ref<UIScreen>> backStack;
    // Unused; kept for scenes that set it.
    bool isAnimating = false;
    // Raised when a screen is left for another: (from, to).
    platform::ui::UiEvent<UIScreen*, UIScreen*> OnSwitchingScreens;
    // Raised after a screen has been shown.
    platform::ui::UiEvent<UIScreen*> OnShowingScreen;

    ScreenManager() = default;
    ScreenManager(const ScreenManager& other) = default;

    // The screen shown last, or null.
    UIScreen* CurrentScreen() const { return currentScreen.Get(); }

    // Empties the back stack, then activates and hides every screen in order (each runs its
    // start-up and ends hidden).
    void Setup();
    // The first screen that is a T; none: the error line kNoScreenLine and null.
    template <class T>
    T* GetScreen() const;
    // See the block above; none of type T: the error line kShowMissingLine, nothing changes, null.
    // `immediate` has no effect (screens switch at once).
    template <class T>
    T* Show(bool back = false, bool immediate = true);
    // Goes back to the last left screen; an empty stack: the warning kEmptyBackLine, nothing changes.
    void Back();
    // RefreshUI on every screen.
    void RefreshUI();
    // Forgets every left screen.
    void ClearBackStack() { backStack.clear(); }
    // Replaces Screens by the screens on the manager's own children, in child order, each once, and
    // names each child's object after its screen's class.
    void GetAllScreenForChild();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    // Hides the current screen (pushing it when `push`), then shows `screen` and makes it current,
    // raising both events.
    void SwitchTo(UIScreen& screen, bool push);

    platform::Ref<UIScreen> currentScreen;
};

template <class T>
T* ScreenManager::GetScreen() const {
    for (const platform::Ref<UIScreen>& screen : Screens)
        if (T* found = dynamic_cast<T*>(screen.Get())) return found;
    platform::Log::Error(kNoScreenLine);
    return nullptr;
}

template <class T>
T* ScreenManager::Show(bool back, bool immediate) {
    (void)immediate;
    T* screen = GetScreen<T>();
    if (!screen) {
        platform::Log::Error(kShowMissingLine);
        return nullptr;
    }
    platform::Log::Info(std::string(kShowingLine) + screen->gameObject().Name());
    SwitchTo(*screen, !back);
    return screen;
}

}  // namespace Tolm
