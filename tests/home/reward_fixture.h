// RewardScene (and RewardFixture, the same as a test fixture): the main scene's reward pieces on simulated time: the kit's data manager, the
// player progress store with the card catalogue service over the shipped card tables,
// GlobalManager with the scene's reward popup (its real template) and a fake pack presenter.
// Stepped in 0.1 s frames; the popup stays 2 s unless an entry says otherwise.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "fake_pack_presenter.h"
#include "home/app/global_manager.h"
#include "home/layouts/reward_dialog_layout.h"
#include "home/rewards/reward_dialog.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"
#include "platform/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "services/data/data_sdk_manager.h"

class RewardScene {
public:
    static constexpr double kFrame = 0.1;

    // With the given stored settings (null: in memory).
    explicit RewardScene(std::unique_ptr<platform::SettingsStore> settings = nullptr)
        : engine(MakeOptions(std::move(settings), clock)) {
        BuildScene();
    }

    static platform::Engine::Options MakeOptions(std::unique_ptr<platform::SettingsStore> settings,
                                                 platform::FakeClock*& clockOut) {
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 15, 9, 0, 0));
        clockOut = fake.get();
        options.clock = std::move(fake);
        options.seed = 5;
        options.settings = std::move(settings);
        return options;
    }

    static std::shared_ptr<CardConfigAssets> ShippedCards() {
        static auto assets = [] {
            auto loaded = CardConfigLoader::Load(std::string(CARDGAME_SOURCE_DIR) + "/data/cards");
            EXPECT_TRUE(loaded.ok()) << loaded.error().message;
            return std::make_shared<CardConfigAssets>(*loaded);
        }();
        return assets;
    }

    void BuildScene() {
        platform::Engine::ConstructionScope scope(engine);
        platform::GameObject::Create("Kit")->AddComponent<DataSdkManager>();
        platform::GameObject* stores = platform::GameObject::Create("Stores");
        cards = stores->AddComponent<CardDataManager>();
        cards->dataCardStatsSO = ShippedCards()->dataCardStatsSO;
        cards->rateUnlockCardSoExcel = ShippedCards()->rateUnlockCardSoExcel;
        data = stores->AddComponent<DataManager>();
        data->cardData = cards;
        global = platform::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        auto* canvas = platform::ui::RectTransform::Create("Canvas");
        canvas->gameObject().AddComponent<platform::ui::Canvas>();
        dialog = HomeLayouts::BuildRewardDialog(canvas);
        dialog->packPresenter = &presenter;
        dialog->showCardBoxScreen = [this] { ++cardBoxScreens; };
        global->_rewardDialog = dialog;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // Steps past the popup's 2 s on screen.
    void StepPastPopup() { Step(21); }

    int TaskZero(const char* event) const { return data->GetEventTaskProgress("0", event); }

    platform::FakeClock* clock = nullptr;
    platform::Engine engine;
    FakePackPresenter presenter;
    CardDataManager* cards = nullptr;
    DataManager* data = nullptr;
    GlobalManager* global = nullptr;
    RewardDialog* dialog = nullptr;
    int cardBoxScreens = 0;
};

class RewardFixture : public ::testing::Test, public RewardScene {};
