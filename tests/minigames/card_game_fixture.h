// CardGameFixture: the four card games as the player meets them. A fresh engine whose stored
// settings live in an SQLite file of a temporary data folder (Reboot: a new engine and a new
// settings instance on the same file, a fresh run of the game), the shipped card catalogue and
// level tables, the mini-game stores, the dialog canvas with the mini-game screens and the card
// games' templates at their addresses, the fakes of the outside services, and a main camera on a
// rig the games move to their own pose.
//
// The player's hand: presses, holds and releases of the primary pointer at screen points, one
// frame each, through the engine's input state, so the games read them as they read a finger and
// cast their rays through the main camera. ScreenOf projects a world point through that camera.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/dialog/notification_dialog.h"
#include "mini_game_canvas.h"
#include "mini_game_fakes.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/game_collection_manager.h"
#include "minigames/i_mini_game_camera.h"
#include "minigames/mini_game_level_loader.h"
#include "minigames/mini_game_services.h"
#include "minigames/mini_game_templates.h"
#include "minigames/reward_mini_game_dialog.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/input/input.h"
#include "minigames/base_card.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/scoped_data_folder.h"
#include "platform/sqlite_settings_store.h"
#include "platform/time.h"

namespace minigames_test {

// The scene camera rig of the home shell, as far as the games use it.
class TestCameraRig : public platform::Component, public IMiniGameCamera {
public:
    TestCameraRig() = default;
    TestCameraRig(const TestCameraRig&) = default;
    platform::Transform* MiniGameCameraNode() override { return &transform(); }
};

class CardGameFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    CardGameFixture() {
        auto loaded = CardConfigLoader::Load(std::filesystem::path(CARDGAME_SOURCE_DIR) / "data/cards");
        EXPECT_TRUE(loaded.ok()) << loaded.error().message;
        if (loaded.ok()) catalogue = *loaded;
        auto shipped = MiniGameLevelLoader::Load(std::filesystem::path(CARDGAME_SOURCE_DIR) / "data/minigames");
        EXPECT_TRUE(shipped.ok()) << shipped.error().message;
        if (shipped.ok()) tables = *shipped;
        Boot();
    }
    ~CardGameFixture() override { engine_.reset(); }

    // A new engine on the settings file (the first call makes it).
    void Boot(uint32_t seed = 7) {
        engine_.reset();
        platform::Engine::Options options;
        options.settings = platform::SqliteSettingsStore::OpenInDataFolder();
        auto fake = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 15, 9, 0, 0));
        clock = fake.get();
        options.clock = std::move(fake);
        options.seed = seed;
        engine_ = std::make_unique<platform::Engine>(std::move(options));
        {
            platform::Engine::ConstructionScope scope(*engine_);
            platform::GameObject* stores = platform::GameObject::Create("DataManager");
            // On an object of its own, so a test can switch the card service off (icons then fail).
            cards = platform::GameObject::Create("CardDataManager")->AddComponent<CardDataManager>();
            cards->dataCardStatsSO = catalogue.dataCardStatsSO;
            cards->rateUnlockCardSoExcel = catalogue.rateUnlockCardSoExcel;
            data = stores->AddComponent<DataManager>();
            data->cardData = cards;
            progress = platform::GameObject::Create("DataMiniGameManager")->AddComponent<DataMiniGameManager>();
        }
        UseTables(tables);
        MiniGameServices* services = MiniGameServices::Instance();
        services->shell = &shell;
        services->ads = &ads;
        services->tournament = &tournament;
        services->analytics = &analytics;
        dialogs = MakeMiniGameCanvas(*engine_);
        MiniGameTemplates::Register(engine_->Templates());
        loader = GameCollectionManager::Instance();
        platform::GameObject* eye = platform::GameObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        eye->AddComponent<TestCameraRig>();
        eye->transform().SetPosition({0, 0, -10});
        Step();
    }
    void UseTables(const MiniGameLevelTables& use) {
        progress->LvData_MemCard = use.memCard;
        progress->LvData_CombineCard = use.combineCard;
        progress->LvData_SortCard = use.sortCard;
    }

    platform::Engine& engine() { return *engine_; }

    void Step(double dt = kFrame) {
        clock->Advance(platform::TimeSpan(static_cast<int64_t>(dt * platform::TimeSpan::TicksPerSecond)));
        engine_->Step(dt);
    }
    void StepSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Step();
    }
    // Steps until `done` holds, at most `seconds`; false when it never did.
    template <class Done>
    bool StepUntil(Done done, double seconds = 10.0) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // ---- the player's hand ----
    static platform::Vector2 ScreenOf(platform::Vector3 world) {
        const platform::Vector3 s = platform::Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(platform::Vector2 at) {
        platform::Input::State().SetMousePosition(at);
        platform::Input::State().PressMouseButton(0);
        Step();
    }
    void Hold(platform::Vector2 at) {
        platform::Input::State().SetMousePosition(at);
        Step();
    }
    void Release(platform::Vector2 at) {
        platform::Input::State().SetMousePosition(at);
        platform::Input::State().ReleaseMouseButton(0);
        Step();
    }
    void Tap(platform::Vector2 at) {
        Press(at);
        Release(at);
    }
    // A press at `from`, the finger moved to `to` over `frames` frames and held there a few more,
    // then the release.
    void Drag(platform::Vector2 from, platform::Vector2 to, int frames = 12) {
        Press(from);
        for (int i = 1; i <= frames; ++i) Hold(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        for (int i = 0; i < 6; ++i) Hold(to);
        Release(to);
    }
    // The collider the main camera's ray through a screen point meets first on the layers.
    static platform::Collider* FirstHit(platform::Vector2 at, int layerMask) {
        platform::RaycastHit hit;
        const platform::Ray ray = platform::Camera::Main()->ScreenPointToRay({at.x, at.y, 0});
        if (!platform::Physics::Raycast(ray, &hit, platform::Mathf::Infinity, layerMask, platform::QueryTriggers::Collide))
            return nullptr;
        return hit.collider;
    }

    // A screen point whose "Card" ray meets `card` first: its middle, else a point nearer a corner
    // of its box. A card lying under another is first uncovered: the one above is dragged to
    // `aside` (then to its mirror image across x = 0, and so on).
    platform::Vector2 PointOnCard(const BaseCard* card, platform::Vector3 aside) {
        const int mask = platform::LayerMask::GetMask({"Card"});
        for (int attempt = 0; attempt < 8; ++attempt) {
            const platform::Transform& t = card->transform();
            const auto* box = dynamic_cast<const platform::BoxCollider*>(card->collider.Get());
            const platform::Vector3 half = box != nullptr ? box->Size() * 0.3f : platform::Vector3::zero;
            for (const platform::Vector3 local :
                 {platform::Vector3{0, 0, 0}, platform::Vector3{-half.x, 0, -half.z}, platform::Vector3{half.x, 0, half.z},
                  platform::Vector3{-half.x, 0, half.z}, platform::Vector3{half.x, 0, -half.z}}) {
                const platform::Vector2 at = ScreenOf(t.TransformPoint(local));
                if (FirstHit(at, mask) == card->collider.Get()) return at;
            }
            platform::Collider* above = FirstHit(ScreenOf(t.Position()), mask);
            if (above == nullptr) break;
            const platform::Vector3 spot{attempt % 2 == 0 ? aside.x : -aside.x, aside.y, aside.z};
            Drag(ScreenOf(above->transform().Position()), ScreenOf(spot));
            StepSeconds(1.0);
        }
        ADD_FAILURE() << "no way to press " << card->gameObject().Name();
        return {};
    }

    template <class T>
    T* Live() const {
        for (T* found : engine_->FindObjectsOfType<T>()) return found;
        return nullptr;
    }
    RewardMiniGameDialog* Win() const { return Live<RewardMiniGameDialog>(); }
    std::vector<std::string> LiveToasts() const {
        std::vector<std::string> texts;
        for (auto* toast : engine_->FindObjectsOfType<Tolm::NotificationDialog>())
            texts.push_back(toast->messageLabel ? toast->messageLabel->GetText() : "");
        return texts;
    }

    // The level just won: one "level_completed" of `gameMode` with status "win", the stored level
    // 2; then Claim pays the coins of its stars and releases the game; then a fresh run (Reboot)
    // still reads level 2.
    void ClaimTheWinAndReboot(const char* gameMode, int32_t (DataMiniGameManager::*level)() const) {
        const auto done = analytics.Named("level_completed");
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0].params.at("status"), "win");
        EXPECT_EQ(done[0].params.at("game_mode"), gameMode);
        EXPECT_EQ((progress->*level)(), 2);
        Claim();
        EXPECT_EQ(shell.goldShown, progress->GetReward(std::stoi(done[0].params.at("num_star"))));
        EXPECT_EQ(loader->CurrentGame(), nullptr);
        StepSeconds(0.1);
        Boot();
        EXPECT_EQ((progress->*level)(), 2);
    }

    // The win dialog's Claim, once its show sequence has shown it.
    void Claim() {
        ASSERT_TRUE(StepUntil([&] { return Win() != nullptr && Win()->_btnClaim->gameObject().ActiveInHierarchy(); }, 5));
        const platform::Vector3 at = Win()->_btnClaim->transform().Position();
        Tap({at.x, at.y});
    }

    platform::ScopedDataFolder folder;  // first: the settings file outlives every engine
    CardConfigAssets catalogue;
    MiniGameLevelTables tables;
    platform::FakeClock* clock = nullptr;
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
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace minigames_test
