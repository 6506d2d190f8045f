// TestDoubleGame: a card game small enough to prove the mini-game spine before the real games
// land. It follows the shared start and end sequences (with the combine game's constants), opens
// play 1 s after its start, and reads the pointer like the real games: a press whose camera ray
// hits its goal piece (a piece lying in a holder: a trigger collider on the "Card" layer) completes
// the level 0.5 s later; a press on its trap piece loses it (the loss dialog with one star's
// consolation coins).
#pragma once

#include "framework/dialog/dialog_manager.h"
#include "minigames/base_mini_game.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/faild_minigame_dialog.h"
#include "minigames/mini_game_coins.h"
#include "minigames/mini_game_mode.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"

namespace minigames_test {

class TestDoubleGame : public BaseMiniGame {
public:
    static constexpr const char* kAddress = "Test/MiniGames/TestDoubleGame";
    static constexpr float kPlayDelay = 1.0f;
    static constexpr int kCompleteMilliseconds = 500;

    platform::Ref<platform::Collider> goal;
    platform::Ref<platform::Collider> trap;
    int ends = 0;  // end sequences that ran

    TestDoubleGame() = default;
    TestDoubleGame(const TestDoubleGame& other) = default;

    void StartGame(Callback onStart = {}) override {
        RunStartSequence(MiniGameModes::Combine, std::move(onStart));
        StartRoutine(IE_DelayAction(kPlayDelay, [this] {
            Init();
            SetStateGame(EGameState::GamePlay);
        }));
    }
    void EndGame(Callback onEndGame = {}) override {
        if (!FinishLevel(MiniGameModes::Combine, std::move(onEndGame))) return;
        ++ends;
        ShowWinDialog();
    }
    void OnComplete(int32_t millisecDelay) override {
        MarkCompletionPending();
        StartRoutine(IE_DelayAction(static_cast<float>(millisecDelay) / 1000.0f, [this] { EndGame(); }));
    }
    void MiniGameHandle() override {
        if (!IsLevelInPlay() || !platform::Input::GetMouseButtonDown(0)) return;
        const platform::Camera* camera = platform::Camera::Main();
        if (camera == nullptr) return;
        const platform::Vector2 pointer = platform::Input::MousePosition();
        const platform::RaycastHit hit =
            Hit(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), platform::LayerMask::GetMask({"Card"}));
        if (hit.collider != nullptr && hit.collider == goal.Get()) OnComplete(kCompleteMilliseconds);
        if (hit.collider != nullptr && hit.collider == trap.Get()) Lose();
    }
    void Lose() {
        SetStateGame(EGameState::GameOver);
        StopMusic();
        // As the runner does: the consolation is paid with the loss, the dialog only shows it.
        const int32_t coins = DataMiniGameManager::Instance()->GetReward(1);
        MiniGameCoins::Pay(coins);
        if (auto* lost = Tolm::DialogManager::Show<FaildMinigameDialog>(true)) lost->InitReward(coins, 1);
    }

    void RemapReferences(const platform::CloneMap& map) override {
        BaseMiniGame::RemapReferences(map);
        map.Remap(goal);
        map.Remap(trap);
    }

    // The game's scene object: the goal piece at the origin, the trap up and to the left of it.
    static platform::GameObject* Build() {
        platform::GameObject* root = platform::GameObject::Create("TestDoubleGame");
        auto* game = root->AddComponent<TestDoubleGame>();
        game->goal = Piece(root, "Goal", {0, 0, 0}, /*inHolder=*/true);
        game->trap = Piece(root, "Trap", {-2, 3, 0}, /*inHolder=*/false);
        return root;
    }

private:
    static platform::Collider* Piece(platform::GameObject* root, const char* name, platform::Vector3 at, bool inHolder) {
        platform::GameObject* piece = platform::GameObject::Create(name);
        piece->transform().SetParent(&root->transform());
        piece->transform().SetLocalPosition(at);
        piece->SetLayer(platform::LayerMask::Define("Card"));
        auto* collider = piece->AddComponent<platform::BoxCollider>(platform::Vector3{2, 2, 2});
        collider->SetIsTrigger(inHolder);
        return collider;
    }
};

}  // namespace minigames_test
