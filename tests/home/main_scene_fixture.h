// MainSceneFixture: the game's real main scene (GameStartUp over the shipped tables) on a fixed
// day, loaded without the splash: the kit's data manager stands in for the splash scene's kit.
// Stepped in 0.1 s frames; taps go through the real input path. Set stored values before LoadMain to start as that player.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/dialog/dialog_manager.h"
#include "home/startup/game_start_up.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/services/device_info.h"
#include "platform/services/screen_metrics.h"
#include "services/data/data_sdk_manager.h"

class MainSceneFixture : public ::testing::Test {
public:
    // The fixed day and seed, and the shipped tables; other whole-game fixtures use them too.
    MainSceneFixture() : game(Tables()), engine(MakeOptions(clock)) {
        game.Install(engine);
        platform::GameObject::Create("ServicesKit")->AddComponent<DataSdkManager>(game.Tables().kitSettings);
    }
    ~MainSceneFixture() override {
        platform::DeviceInfo::Reset();
        platform::ScreenMetrics::Reset();
    }

    static platform::Engine::Options MakeOptions(platform::FakeClock*& clockOut) {
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 15, 9, 0, 0));
        clockOut = fake.get();
        options.clock = std::move(fake);
        options.seed = 3;
        return options;
    }
    static ShippedTables Tables() {
        auto tables = ShippedTables::Load(CARDGAME_SOURCE_DIR);
        EXPECT_TRUE(tables.ok()) << tables.error().message;
        return *tables;
    }

protected:
    static constexpr double kFrame = 0.1;

    void LoadMain() {
        engine.Scenes().LoadScene(GameStartUp::kMainScene);
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // The live dialog of type T the manager registered, or null.
    template <class T>
    T* Registered() const {
        for (const auto& entry : Tolm::DialogManager::Instance()->Dialogs) {
            if (auto* dialog = dynamic_cast<T*>(entry.Get())) return dialog;
        }
        return nullptr;
    }
    template <class T>
    bool Shown() const {
        T* dialog = Registered<T>();
        return dialog && dialog->gameObject().ActiveInHierarchy();
    }

    // A tap through the real input path at the middle of `target` (the canvas's world space is
    // screen pixels).
    void TapOn(const platform::Component& target) {
        const platform::Vector3 at = target.transform().Position();
        platform::Input::State().SetMousePosition({at.x, at.y});
        platform::Input::State().PressMouseButton(0);
        Step();
        platform::Input::State().ReleaseMouseButton(0);
        Step();
    }

    platform::FakeClock* clock = nullptr;
    // Made before the engine, so it outlives the scenes whose seams point into it.
    GameStartUp game;
    platform::Engine engine;
};
