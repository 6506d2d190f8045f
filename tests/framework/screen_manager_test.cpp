/*
 * Checks a screen manager that shows one child screen at a time and keeps the screens it left on a
 * back stack, and a screen that holds a list of UI elements. Showing a screen pushes the one being
 * left, unless the caller asks for a backward move; going back pops the stack and pushes nothing.
 * Screens and elements are looked up by their C++ type, so the tests declare small empty classes.
 * The manager must collect its children and be set up before it can show them.
 */
#include "framework/screens/screen_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/transform.h"

namespace {

using platform::CapturingLogSink;
using platform::Engine;
using platform::GameObject;
using platform::LogLevel;
using Tolm::ScreenManager;
using Tolm::UIScreen;

// The type alone picks the screen in Show, so these classes need no content.
class HomeScreen : public UIScreen {};
class ShopScreen : public UIScreen {};
class AlbumScreen : public UIScreen {};
// Has no instance in the tests, which makes a lookup for it fail.
class NeverPlacedScreen : public UIScreen {};

// A manager with three screens under it, set up (all hidden), recording its events.
class ScreenManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("Screens");
        manager = root->AddComponent<ScreenManager>();
        // The manager has to exist first because Place parents each screen to it. The names a, b
        // and c are deliberately unlike the class names, so the renaming can be seen.
        home = Place<HomeScreen>("a");
        shop = Place<ShopScreen>("b");
        album = Place<AlbumScreen>("c");
        // The children are collected first, because Setup works on the collected screens.
        manager->GetAllScreenForChild();
        manager->Setup();
        // The listeners are added after Setup, so only later navigation is recorded. The names
        // they record are the class names given to the objects by then.
        manager->OnSwitchingScreens.AddListener([this](UIScreen* from, UIScreen* to) {
            events.push_back("switch " + from->gameObject().Name() + ">" + to->gameObject().Name());
        });
        manager->OnShowingScreen.AddListener(
            [this](UIScreen* screen) { events.push_back("show " + screen->gameObject().Name()); });
    }
    template <class T>
    T* Place(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetParent(&manager->transform());
        return object->AddComponent<T>();
    }
    // Copies the stack oldest first, as plain pointers that can be compared with the fixture's
    // fields.
    std::vector<UIScreen*> Stack() const {
        std::vector<UIScreen*> out;
        for (const auto& s : manager->backStack) out.push_back(s.Get());
        return out;
    }
    std::vector<bool> Visible() const {
        return {home->gameObject().ActiveSelf(), shop->gameObject().ActiveSelf(), album->gameObject().ActiveSelf()};
    }

    Engine engine;
    ScreenManager* manager = nullptr;
    HomeScreen* home = nullptr;
    ShopScreen* shop = nullptr;
    AlbumScreen* album = nullptr;
    std::vector<std::string> events;
};

TEST_F(ScreenManagerTest, ChildrenBecomeTheScreensNamedAfterTheirClassAndStartHidden) {
    ASSERT_EQ(manager->Screens.size(), 3u);
    EXPECT_EQ(manager->Screens[0], home);
    EXPECT_EQ(home->gameObject().Name(), "HomeScreen");
    EXPECT_EQ(album->gameObject().Name(), "AlbumScreen");
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));
}

TEST_F(ScreenManagerTest, ForwardNavigationStacksAndBackUnwindsIt) {
    manager->Show<HomeScreen>();
    manager->Show<ShopScreen>();
    manager->Show<AlbumScreen>();
    // The current screen is not on the stack: after Home, Shop and Album are shown it holds only
    // Home and Shop.
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{home, shop}));
    EXPECT_EQ(manager->CurrentScreen(), album);
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, true}));

    // The three Show calls also recorded events; clearing them leaves just those of Back, the
    // switch first and then the show.
    events.clear();
    manager->Back();
    EXPECT_EQ(manager->CurrentScreen(), shop);
    EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"switch AlbumScreen>ShopScreen", "show ShopScreen"}));
    manager->Back();
    EXPECT_EQ(manager->CurrentScreen(), home);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Stack().empty());  // going back pushes nothing
}

TEST_F(ScreenManagerTest, ShowWithBackHidesTheCurrentScreenWithoutPushingIt) {
    manager->Show<HomeScreen>();
    events.clear();
    manager->Show<ShopScreen>();
    EXPECT_EQ(events, (std::vector<std::string>{"switch HomeScreen>ShopScreen", "show ShopScreen"}));
    // Passing true leaves the stack alone in both directions: Shop is not pushed and the earlier
    // Home entry is not popped, so Home is both the current screen and on the stack.
    manager->Show<HomeScreen>(true);
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{home}));
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
}

TEST_F(ScreenManagerTest, MissingScreenAndEmptyStackLogAndChangeNothing) {
    manager->Show<HomeScreen>();
    CapturingLogSink log;
    // The failed lookup logs its own line and Show then adds another, so two errors come in that
    // order and the current screen stays visible.
    EXPECT_EQ(manager->Show<NeverPlacedScreen>(), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{ScreenManager::kNoScreenLine, ScreenManager::kShowMissingLine}));

    manager->Back();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is no screen on the back stack to go back to."));
    EXPECT_EQ(manager->CurrentScreen(), home);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
}

TEST_F(ScreenManagerTest, BackSkipsAScreenDestroyedSinceItWasLeft) {
    manager->Show<HomeScreen>();
    manager->Show<ShopScreen>();
    manager->Show<AlbumScreen>();
    // Shop is on top of the stack when it is destroyed. The step completes the destruction, and
    // Back then passes over the dead entry and lands on Home.
    platform::Destroy(&shop->gameObject());
    engine.Step(0.1);
    manager->Back();
    EXPECT_EQ(manager->CurrentScreen(), home);
}

class Banner : public ElementUI {
public:
    // Counts the Initialize calls, so a repeated initialization would show up.
    int initialized = 0;
    void Initialize() override { ++initialized; }
};
class Badge : public ElementUI {};

TEST(UIScreenTest, ShowElementLeavesOtherElementsAsTheyAre) {
    Engine engine;
    auto* screen = GameObject::Create("Screen")->AddComponent<UIScreen>();
    GameObject* bannerObject = GameObject::Create("Banner");
    // The object is made inactive before the component is added, so initialization waits until the
    // element is first shown.
    bannerObject->SetActive(false);
    auto* banner = bannerObject->AddComponent<Banner>();
    auto* badge = GameObject::Create("Badge")->AddComponent<Badge>();
    screen->AddElementToList(banner);
    // Adding the same element again is ignored: three calls leave two entries.
    screen->AddElementToList(banner);
    screen->AddElementToList(badge);
    EXPECT_EQ(screen->elementUIList.size(), 2u);

    EXPECT_EQ(banner->initialized, 0);
    EXPECT_EQ(screen->ShowElement<Banner>(), banner);
    EXPECT_EQ(banner->initialized, 1);  // on first activation
    EXPECT_EQ(screen->ShowElement<Badge>(), badge);
    EXPECT_TRUE(bannerObject->ActiveSelf());
    // The current element is just the last one shown; Banner stays active beside it.
    EXPECT_EQ(screen->currentElementUI, badge);
    banner->Hide();
    banner->Show();
    EXPECT_EQ(banner->initialized, 1);

    // Once removed from the list, the element can no longer be found by type: the lookup returns
    // null and logs an error.
    screen->RemoveElementToList(banner);
    CapturingLogSink log;
    EXPECT_EQ(screen->GetElement<Banner>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, UIScreen::kNoElementLine));
}

}  // namespace
