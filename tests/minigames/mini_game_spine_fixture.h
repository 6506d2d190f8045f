// MiniGameSpineFixture: a fresh engine with what the mini-game spine runs in: the player progress
// store with a card catalogue service, the mini-game progress store, a UI canvas of 540 x 960
// units (on the 1080 x 1920 headless screen) with its dialog manager and the mini-game screens'
// templates, the fakes of the outside services, a main camera looking at the origin, and the test
// double game behind a test address that the loader uses for JigsawPuzzles.
//
// Input goes the real way: Tap presses and releases the mouse over a button's centre, one frame
// each, through the UI event system (and the games' own pointer reading).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/notification_dialog.h"
#include "mini_game_canvas.h"
#include "mini_game_fakes.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/game_collection_manager.h"
#include "minigames/mini_game_services.h"
#include "minigames/mini_game_templates.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "test_double_game.h"

namespace minigames_test {

class MiniGameSpineFixture : public ::testing::Test {
protected:
    MiniGameSpineFixture() : engine(Options(clock)) {
        {
            platform::Engine::ConstructionScope scope(engine);
            platform::GameObject* stores = platform::GameObject::Create("DataManager");
            cards = stores->AddComponent<CardDataManager>();
            cards->dataCardStatsSO = std::make_shared<DataCardStatsSO>();
            cards->rateUnlockCardSoExcel = std::make_shared<RateUnlockCardSOExcel>();
            data = stores->AddComponent<DataManager>();
            data->cardData = cards;
            progress = platform::GameObject::Create("DataMiniGameManager")->AddComponent<DataMiniGameManager>();
        }
        MiniGameServices* services = MiniGameServices::Instance();
        services->shell = &shell;
        services->ads = &ads;
        services->tournament = &tournament;
        services->analytics = &analytics;

        MakeCanvas();
        MiniGameTemplates::Register(engine.Templates());
        engine.Templates().Register(TestDoubleGame::kAddress, TestDoubleGame::Build);
        loader = GameCollectionManager::Instance();
        loader->addressOverride[EMiniGame::JigsawPuzzles] = TestDoubleGame::kAddress;

        platform::GameObject* eye = platform::GameObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        eye->transform().SetPosition({0, 0, -10});
        Step();
    }

    static platform::Engine::Options Options(platform::FakeClock*& out) {
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 15, 9, 0, 0));
        out = fake.get();
        options.clock = std::move(fake);
        options.seed = 11;
        return options;
    }

    void Step(double dt = 1.0 / 60) { engine.Step(dt); }
    void StepSeconds(double seconds, double frame = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            clock->Advance(platform::TimeSpan(static_cast<int64_t>(frame * platform::TimeSpan::TicksPerSecond)));
            engine.Step(frame);
        }
    }

    // A press and a release at a screen point, one frame each.
    void TapScreen(platform::Vector2 screen) {
        platform::Input::State().SetMousePosition(screen);
        platform::Input::State().PressMouseButton(0);
        Step();
        platform::Input::State().ReleaseMouseButton(0);
        Step();
    }
    // A tap on the centre of a control (a screen-space canvas's world space is screen pixels).
    void Tap(const platform::Component* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->gameObject().ActiveInHierarchy()) << control->Name() << " is not on screen";
        const platform::Vector3 at = control->transform().Position();
        TapScreen({at.x, at.y});
    }
    // A tap where the main camera sees a world point (a piece of the 3D game).
    void TapWorld(platform::Vector3 world) {
        const platform::Vector3 screen = platform::Camera::Main()->WorldToScreenPoint(world);
        TapScreen({screen.x, screen.y});
    }

    template <class T>
    T* Live() const {
        for (T* found : engine.FindObjectsOfType<T>()) return found;
        return nullptr;
    }

    platform::FakeClock* clock = nullptr;
    platform::Engine engine;
    FakeShell shell;
    FakeAds ads;
    FakeTournament tournament;
    FakeAnalytics analytics;
    CardDataManager* cards = nullptr;
    DataManager* data = nullptr;
    DataMiniGameManager* progress = nullptr;
    GameCollectionManager* loader = nullptr;
    Tolm::DialogManager* dialogs = nullptr;

private:
    void MakeCanvas() { dialogs = MakeMiniGameCanvas(engine); }
};

}  // namespace minigames_test
