// A headless tournament battle, end to end, for tests and benchmarks: one engine with the shipped
// card, ability and battle-row tables, the battle and screen templates, the dialog manager over
// one canvas and a main camera at the camera rig's battle pose; a seeded player agent that plays
// through real input (presses over the cards through the camera's ray cast, presses over the
// result dialog's button through the UI's event system); and a watchdog.
//
//   platform::Engine engine(headless_battle::Scene::Options(seed));
//   headless_battle::Scene scene(engine, seed);
//   headless_battle::Outcome o = scene.Play(deck, /*watchdogSeconds=*/600);
//   scene.PlayUntil([&] { return ...; }, 60);   // or step a battle to a moment (gallery pages)
//
// Header-only, so the benchmarks can use it without a library of their own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/tournament/battle_rows_loader.h"
#include "battle/screens/battle_screen_templates.h"
#include "battle/board/battle_templates.h"
#include "battle/abilities/card_ability_config_loader.h"
#include "battle/board/card_battle.h"
#include "battle/board/choose_card_battle.h"
#include "battle/screens/defeat_pvp_dialog.h"
#include "battle/board/game_battle.h"
#include "battle/board/game_battle_data.h"
#include "battle/board/game_battle_manager.h"
#include "battle/seams/i_battle_analytics.h"
#include "battle/seams/i_battle_camera.h"
#include "battle/screens/victory_pvp_dialog.h"
#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/notification_dialog.h"
#include "platform/asset_root.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace headless_battle {

using CardPtr = std::shared_ptr<CardDataSO>;

// The main camera, put at the camera rig's battle pose when the battle asks for it.
class BattleCamera final : public IBattleCamera {
public:
    platform::Camera* camera = nullptr;
    int mains = 0;
    void SetCameraBattleMode() override {
        camera->transform().SetPosition(platform::Vector3(116.03f, 48.99f, -62.74f));
        camera->transform().SetEulerAngles(platform::Vector3(76.594f, 0, 0));
    }
    void SetCameraToMain() override { ++mains; }
};

// Records the analytics (the kit's sinks are not up headless): event names, and each event with
// its parameters as "name key=value ...", and the user properties as "key=value".
class CountingAnalytics final : public IBattleAnalytics {
public:
    std::vector<std::string> events, detailed, properties;
    void LogEvent(std::string_view eventName, const SdkParams& params) override {
        events.emplace_back(eventName);
        std::string line(eventName);
        for (const auto& [key, value] : params) line += " " + key + "=" + SdkParamText(value);
        detailed.push_back(line);
    }
    void SetProperty(std::string_view key, std::string_view value) override {
        properties.push_back(std::string(key) + "=" + std::string(value));
    }
};

// The player: one press at most per two frames (down, then up), chosen from the rules of a decent
// player and the agent's own seeded stream: in the choices a random holder card; on its turn the
// strongest board card against the opponent card it can beat soonest (the weakest health).
class PlayerAgent {
public:
    explicit PlayerAgent(uint32_t seed) : random_(seed) {}

    // Called once a frame before the engine steps.
    void Act(GameBattle* battle) {
        platform::InputState& input = platform::Input::State();
        if (pressed_) {
            input.ReleaseMouseButton(0);
            pressed_ = false;
            return;
        }
        if (!battle) return;
        if (std::optional<platform::Vector3> at = Choose(*battle)) Press(*at);
    }

    // A press over a screen point (the UI's buttons).
    void PressScreen(platform::Vector2 point) {
        platform::InputState& input = platform::Input::State();
        input.SetMousePosition(point);
        input.PressMouseButton(0);
        pressed_ = true;
    }
    bool Pressing() const { return pressed_; }
    int Presses() const { return presses_; }

private:
    std::optional<platform::Vector3> Choose(GameBattle& b) {
        auto live = [](const std::vector<GameBattle::CardRef>& list) {
            std::vector<CardBattle*> out;
            for (const auto& c : list)
                if (c && !platform::IsMissingOrDestroyed(c.Get())) out.push_back(c.Get());
            return out;
        };
        if (++wait_ < 3) return std::nullopt;  // a human pace: not every frame
        wait_ = 0;
        if (b.battleState == EBattleState::ChooseCardInit && b.CountChooseCard() >= b.InitialChoiceCount()) {
            return std::nullopt;  // chosen: the rest goes to the holder by itself
        }
        if (b.battleState == EBattleState::ChooseCardInit || b.battleState == EBattleState::ChooseCardGameplay) {
            std::vector<CardBattle*> holder = live(b.listCardUserOnHolder);
            std::erase_if(holder, [&](CardBattle* c) {
                if (b.battleState == EBattleState::ChooseCardGameplay) return !c->isCardChoose;
                const auto* choose = c->GetComponent<ChooseCardBattle>();
                return choose && choose->isSelecting;
            });
            if (holder.empty()) return std::nullopt;
            return holder[static_cast<size_t>(random_.Range(0, static_cast<int>(holder.size())))]->transform().Position();
        }
        if (b.battleState != EBattleState::Start || !b.isTurnPlayer) return std::nullopt;
        std::vector<CardBattle*> mine = live(b.listCardUserOnBoard);
        std::vector<CardBattle*> theirs = live(b.listCardEnemyOnBoard);
        if (mine.empty() || theirs.empty()) return std::nullopt;
        if (!b.currentCardUser) {
            CardBattle* best = *std::max_element(mine.begin(), mine.end(), [](CardBattle* x, CardBattle* y) {
                return x->CurrentBattleData.Damage < y->CurrentBattleData.Damage;
            });
            if (random_.Value() < 0.2f) best = mine[static_cast<size_t>(random_.Range(0, static_cast<int>(mine.size())))];
            return best->transform().Position();
        }
        CardBattle* target = *std::min_element(theirs.begin(), theirs.end(),
                                               [](CardBattle* x, CardBattle* y) { return x->curentHp < y->curentHp; });
        return target->transform().Position();
    }

    void Press(platform::Vector3 world) {
        platform::Camera* camera = platform::Camera::Main();
        if (!camera) return;
        const platform::Vector3 s = camera->WorldToScreenPoint(world);
        PressScreen(platform::Vector2(s.x, s.y));
        ++presses_;
    }

    platform::Random random_;
    bool pressed_ = false;
    int wait_ = 0;
    int presses_ = 0;
};

struct Outcome {
    bool finished = false;   // the result was taken and the battle released within the watchdog
    bool playerWon = false;
    double gameSeconds = 0;  // of game time from the fight to the release
    int frames = 0;
    std::optional<bool> wantPlayerWin;
};

class Scene {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // Builds the scene in `engine`; the dialogs go under `canvasRoot` (a new canvas without one).
    Scene(platform::Engine& engine, uint32_t seed, platform::ui::RectTransform* canvasRoot = nullptr)
        : engine(engine), agent(seed ^ 0xA5A5u) {
        platform::Engine::ConstructionScope scope(engine);
        auto cardsAssets = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards"));
        auto abilities = CardAbilityConfigLoader::Load(platform::AssetRoot::Resolve("data/battle"),
                                                       *cardsAssets->dataCardStatsSO);
        auto rows = BattleRowsLoader::Load(platform::AssetRoot::Resolve("data/battle"));
        rowCount = (*rows)->dataGameBattles.size();

        platform::GameObject* store = platform::GameObject::Create("DataManager");
        cards = store->AddComponent<CardDataManager>();
        cards->dataCardStatsSO = cardsAssets->dataCardStatsSO;
        cards->rateUnlockCardSoExcel = cardsAssets->rateUnlockCardSoExcel;
        cards->SO_CardAbility = *abilities;
        auto* battleData = store->AddComponent<GameBattleData>();
        battleData->configGameBattleSO = *rows;
        data = store->AddComponent<DataManager>();
        data->cardData = cards;
        data->gameBattleData = battleData;

        BattleTemplates::Register(engine.Templates(), cards->SO_CardAbility.get());
        BattleScreenTemplates::Register(engine.Templates());
        RegisterToast();
        if (!canvasRoot) {
            canvasRoot = platform::ui::RectTransform::Create("Canvas");
            canvasRoot->gameObject().AddComponent<platform::ui::Canvas>();
        }
        dialogs = canvasRoot->gameObject().AddComponent<Tolm::DialogManager>();
        dialogs->canvas = canvasRoot;
        dialogs->parrentAllDialog = canvasRoot;
        dialogs->parrentPromoPopup = canvasRoot;

        platform::GameObject* cam = platform::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera.camera = cam->AddComponent<platform::Camera>();

        manager = GameBattleManager::Instance();
        managerRef_ = manager;
        manager->shell.camera = &camera;
        manager->shell.analytics = &analytics;
        manager->SeedRandom(seed);
    }

    // The shell links point into this scene (and its users' fakes): they go first.
    ~Scene() {
        if (managerRef_) managerRef_->shell = BattleShellLinks{};
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The catalogue's cards, for building decks.
    const std::vector<CardPtr>& Catalogue() const { return cards->dataCardStatsSO->DataStatsBase; }

    // Sets the stored tournament counters of the coming battle.
    void SetCounters(int32_t countTimePlay, int32_t countLose) {
        data->SetCountTimePlayBattlePVP(countTimePlay);
        data->SetCountLosePvp(countLose);
    }

    // The deck builder's fight with `deck`, played to the release of the battle or the watchdog.
    Outcome Play(const std::vector<CardPtr>& deck, double watchdogSeconds) {
        Outcome out;
        const int32_t winsBefore = data->CountWinPVP();
        const int32_t playsBefore = data->CountPlayPVP();
        const double start = platform::Time::TimeAsDouble();
        Fight(deck);
        out.wantPlayerWin = manager->lastWantPlayerWin;
        bool started = false;
        while (platform::Time::TimeAsDouble() - start < watchdogSeconds) {
            started = started || manager->gameBattle;
            if (started && !manager->gameBattle && data->CountPlayPVP() > playsBefore) {
                out.finished = true;
                break;
            }
            if (!PressResultButton()) agent.Act(manager->gameBattle.Get());
            engine.Step(kFrame);
            ++out.frames;
        }
        if (agent.Pressing()) agent.Act(nullptr);  // let go
        // Let the released battle object go (1 s of game time) before the next battle.
        for (int i = 0; i < 90; ++i) engine.Step(kFrame);
        out.playerWon = data->CountWinPVP() > winsBefore;
        out.gameSeconds = platform::Time::TimeAsDouble() - start;
        return out;
    }

    // Starts the deck builder's fight with `deck` and plays (the agent pressing) until `done`
    // holds or `limit` seconds of game time have passed; true when `done` held.
    template <class F>
    bool PlayUntil(F done, double limit) {
        const double end = platform::Time::TimeAsDouble() + limit;
        while (!done()) {
            if (platform::Time::TimeAsDouble() >= end) return false;
            agent.Act(manager->gameBattle.Get());
            engine.Step(kFrame);
        }
        if (agent.Pressing()) {  // let go, so the last press does not hang over the picture
            agent.Act(nullptr);
            engine.Step(kFrame);
        }
        return true;
    }
    // Steps the engine without the agent.
    void StepFor(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // A press and release over a UI button, through the event system.
    void PressButton(platform::ui::Button& button) {
        const platform::Vector3 p = button.transform().Position();
        agent.PressScreen(platform::Vector2(p.x, p.y));
        engine.Step(kFrame);
        agent.Act(nullptr);
        engine.Step(kFrame);
    }
    void Fight(const std::vector<CardPtr>& deck) {
        cards->SaveListCardUseOnBattleMode(deck);
        manager->StartTournamentBattle();
    }

    static platform::Engine::Options Options(uint32_t seed) {
        platform::Engine::Options options;
        options.seed = seed;
        return options;
    }

    platform::Engine& engine;
    PlayerAgent agent;
    CardDataManager* cards = nullptr;
    DataManager* data = nullptr;
    GameBattleManager* manager = nullptr;
    Tolm::DialogManager* dialogs = nullptr;
    BattleCamera camera;
    CountingAnalytics analytics;
    size_t rowCount = 0;

private:
    platform::Ref<GameBattleManager> managerRef_;

    void RegisterToast() {
        engine.Templates().Register(std::string(Tolm::DialogManager::kNotificationPath), [] {
            platform::ui::RectTransform* root = platform::ui::RectTransform::Create("Toast");
            root->gameObject().AddComponent<platform::ui::CanvasGroup>()->alpha = 0.0f;
            auto* toast = root->gameObject().AddComponent<Tolm::NotificationDialog>();
            toast->pivotTransform = platform::ui::RectTransform::Create("Pivot", root);
            toast->messageLabel =
                platform::ui::RectTransform::Create("Message", toast->pivotTransform.Get())->gameObject().AddComponent<platform::ui::Text>();
            return &root->gameObject();
        });
    }

    // Presses the result dialog's first way out once its buttons are there; true when it pressed
    // (or is holding a press).
    bool PressResultButton() {
        if (agent.Pressing()) return false;
        platform::ui::Button* button = nullptr;
        for (const platform::Ref<Tolm::Dialog>& dialog : dialogs->Dialogs) {
            if (!dialog || !dialog->gameObject().ActiveInHierarchy()) continue;
            if (auto* v = dynamic_cast<VictoryPVPDialog*>(dialog.Get())) button = v->_btnClaimReward.Get();
            if (auto* d = dynamic_cast<DefeatPVPDialog*>(dialog.Get())) button = d->_btnClaimReward.Get();
        }
        if (!button || !button->gameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
        const platform::Vector3 p = button->transform().Position();
        agent.PressScreen(platform::Vector2(p.x, p.y));
        return true;
    }
};

}  // namespace headless_battle
