/*
 * Moves between full screens through one routine, SwitchTo, used by forward navigation and by Back
 * alike. Back passes push as false, so the screen it leaves does not return to the stack.
 * References are tested before use, because a listed or stacked screen may have been destroyed
 * meanwhile.
 */
#include "framework/screens/screen_manager.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/transform.h"

namespace Tolm {

void ScreenManager::Setup() {
    backStack.clear();
    for (const platform::Ref<UIScreen>& screen : Screens) {
        if (!screen) continue;
        screen->gameObject().SetActive(true);
        screen->Hide();
    }
}

void ScreenManager::SwitchTo(UIScreen& screen, bool push) {
    // With no live current screen, as on the first show, nothing is hidden or pushed and
    // OnSwitchingScreens is not raised.
    if (UIScreen* current = currentScreen.Get()) {
        current->Hide();
        if (push) backStack.emplace_back(current);
        // Listeners run before the new screen is shown, while CurrentScreen() still returns the
        // old one.
        OnSwitchingScreens.Invoke(current, &screen);
    }
    screen.Show();
    currentScreen = &screen;
    OnShowingScreen.Invoke(&screen);
}

void ScreenManager::Back() {
    // A screen destroyed since it was left cannot be shown; skip it rather than fail.
    while (!backStack.empty() && !backStack.back()) backStack.pop_back();
    if (backStack.empty()) {
        platform::Log::Warning(kEmptyBackLine);
        return;
    }
    // The pointer is taken before pop_back, which destroys the reference holding it.
    UIScreen* previous = backStack.back().Get();
    backStack.pop_back();
    SwitchTo(*previous, false);
}

void ScreenManager::RefreshUI() {
    for (const platform::Ref<UIScreen>& screen : Screens)
        if (screen) screen->RefreshUI();
}

void ScreenManager::GetAllScreenForChild() {
    std::vector<platform::Ref<UIScreen>> found;
    platform::Transform& self = transform();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        UIScreen* screen = self.GetChild(i).GetComponent<UIScreen>();
        if (!screen) continue;
        const bool held = std::any_of(found.begin(), found.end(),
                                      [screen](const platform::Ref<UIScreen>& s) { return s == screen; });
        if (held) continue;
        screen->gameObject().SetName(screen->TypeName());
        found.emplace_back(screen);
    }
    Screens = std::move(found);
}

void ScreenManager::RemapReferences(const platform::CloneMap& map) {
    for (platform::Ref<UIScreen>& screen : Screens) map.Remap(screen);
    for (platform::Ref<UIScreen>& screen : backStack) map.Remap(screen);
    map.Remap(currentScreen);
}

}  // namespace Tolm
