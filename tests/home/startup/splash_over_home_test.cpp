// The real start-up (splash scene, then the main scene under the splash while its sequence ends):
// a tap on the splash never presses the home screen's hidden buttons.

#include <gtest/gtest.h>

#include <memory>

#include "framework/dialog/dialog_manager.h"
#include "home/hub/home_ui.h"
#include "home/settings/setting_panel.h"
#include "home/startup/splash_manager.h"
#include "home/startup/game_start_up.h"
#include "home/startup/shipped_tables.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/services/device_info.h"
#include "platform/services/screen_metrics.h"
#include "support/ui_driver.h"

namespace {

template <class T>
T* Shown() {
    Tolm::DialogManager* manager = Tolm::DialogManager::Instance();
    if (!manager) return nullptr;
    for (const auto& entry : manager->Dialogs) {
        if (auto* dialog = dynamic_cast<T*>(entry.Get()); dialog && dialog->gameObject().ActiveInHierarchy())
            return dialog;
    }
    return nullptr;
}

platform::Engine::Options Options() {
    platform::Engine::Options options;
    options.clock = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 15, 9, 0, 0));
    return options;
}

TEST(SplashOverHomeTest, ATapOnTheSplashDoesNotPressTheHomeScreenBeneath) {
    auto tables = ShippedTables::Load(CARDGAME_SOURCE_DIR);
    ASSERT_TRUE(tables.ok()) << tables.error().message;
    GameStartUp game(std::move(*tables));
    {
        platform::Engine engine(Options());
        GameStartUp::SettleServicesEachFrame(engine);
        game.Install(engine);
        game.Start(engine);
        // Until the home screen is up with the splash still drawn over it.
        HomeUI* home = nullptr;
        for (int frame = 0; frame < 600 && !home; ++frame) {
            engine.Step(0.1);
            home = Shown<HomeUI>();
        }
        ASSERT_NE(home, nullptr) << "the home screen never showed";
        ASSERT_FALSE(platform::FindObjectsOfType<_Game::Scripts::Manager::SplashManager>().empty())
            << "the splash ended with the home screen's first frame: nothing to cover";

        UiDriver(engine, 0.1).Tap(home->_btnSetting->gameObject());
        EXPECT_EQ(Shown<SettingPanel>(), nullptr) << "the settings opened through the splash";

        // Once the splash is gone, the same tap opens them.
        for (int frame = 0; frame < 600 && !platform::FindObjectsOfType<_Game::Scripts::Manager::SplashManager>().empty();
             ++frame) {
            engine.Step(0.1);
        }
        UiDriver(engine, 0.1).Tap(home->_btnSetting->gameObject());
        EXPECT_NE(Shown<SettingPanel>(), nullptr);
    }
    platform::DeviceInfo::Reset();
    platform::ScreenMetrics::Reset();
}

}  // namespace
