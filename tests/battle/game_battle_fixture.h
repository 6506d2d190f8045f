// Test fixture for the battle controller: one engine on simulated time with the player progress
// store up, a battle object with two boards of three slots and two spawn points, the battle card
// template at a test address, and fakes of the battle manager, HUD, turn timer, camera, tutorial
// hand and tutorial counter that record what they hear.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/card_battle.h"
#include "battle/board/game_battle.h"
#include "battle/seams/i_battle_camera.h"
#include "battle/seams/i_battle_hud.h"
#include "battle/seams/i_battle_tutorial_hand.h"
#include "battle/seams/i_board_card_spawn_points.h"
#include "battle/seams/i_game_battle_manager.h"
#include "battle/seams/i_tut_pvp_counter.h"
#include "battle/seams/i_turn_timer.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "platform/engine.h"
#include "platform/templates.h"

namespace game_battle_test {

// Shared by the constructor, `MakeBattle` and `FailCardNumber`: registering again under this
// address is how a test swaps the card template without touching the battle.
constexpr const char* kCardAddress = "Test/BattleCard";

// What the fakes heard, with the real time.
struct Heard {
    std::string what;
    // Unscaled seconds as given by `RealNow`, so entries from different fakes can be compared for
    // order and spacing even when the time scale changes.
    double at;
};
// Reads the clock that ignores the time scale. It goes through the current engine, so one must be
// current when a fake is called.
inline double RealNow() { return platform::Engine::Current().Time().UnscaledTimeAsDouble(); }

class FakeBoard final : public platform::Component, public IBoardCardSpawnPoints {
public:
    std::vector<platform::Transform*> slots;
    platform::Transform* GetPointCardSpawn(int index) override {
        // The sign is tested before the cast, because a negative index turned into `size_t` would
        // become a huge one. Out of range gives null.
        return index >= 0 && index < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(index)] : nullptr;
    }
};

class FakeManager final : public IGameBattleManager {
public:
    // Starts as a present value of 0, which is not the same as having none; a test that needs no
    // value must assign `std::nullopt`.
    std::optional<int32_t> defineWinLose = 0;
    // Handed out by reference, so the battle works on this very list and a test sees whatever it
    // changes there.
    std::vector<std::shared_ptr<CardDataSO>> enemies;
    int wins = 0, losses = 0;
    // -1 means no result yet, as the clock does not go below zero. Win and loss share the field,
    // so it holds the time of the later one; check the counters to know which came.
    double resultAt = -1;
    std::optional<int32_t> GetCurrentDefineWinLose() const override { return defineWinLose; }
    std::vector<std::shared_ptr<CardDataSO>>& ListCardEnemiesEquip() override { return enemies; }
    void WinBattle() override {
        ++wins;
        resultAt = RealNow();
    }
    void LoseBattle() override {
        ++losses;
        resultAt = RealNow();
    }
};

// Hides a banner as the HUD does: timeHide + 0.25 s of real time later, then the callback.
class FakeHud final : public platform::Component, public IBattleHud {
public:
    std::vector<Heard> banners;  // "banner <turn> <timeHide>"
    std::vector<bool> prompts;
    void ShowTextChooseCard(bool isShow) override { prompts.push_back(isShow); }
    void ShowNotification2(float delayShow, int turn, float timeHide, std::function<void()> onCompleted) override {
        // `std::to_string` prints a float with six decimals, so turn 2 with a hide time of 1.5 is
        // recorded as "banner 2 1.500000".
        banners.push_back({"banner " + std::to_string(turn) + " " + std::to_string(timeHide), RealNow()});
        // The show delay counts too: a delay of 0.5 and a hide time of 1 call back after 1.75 s.
        // With a hide time of zero or less the banner stays up and the callback is dropped, so a
        // battle step waiting on it would not go on. Scheduling needs a component, which is why
        // this fake is added to the battle's object.
        if (timeHide > 0) InvokeRealtime("hud", delayShow + timeHide + 0.25f, std::move(onCompleted));
    }
};

// Records requests but runs no countdown, so no turn ends by time-out under this fake; a test that
// wants that must change the turn itself.
class FakeTimer final : public ITurnTimer {
public:
    std::vector<Heard> starts;  // "player" / "enemy"
    int stops = 0;
    void ShowTimer() override {}
    void FillTimeCooldown(bool isPlayer) override { starts.push_back({isPlayer ? "player" : "enemy", RealNow()}); }
    void HideFillTimeCooldown() override { ++stops; }
};

class FakeCamera final : public IBattleCamera {
public:
    int poses = 0, mains = 0;
    void SetCameraBattleMode() override { ++poses; }
    void SetCameraToMain() override { ++mains; }
};

class FakeHand final : public IBattleTutorialHand {
public:
    // Calls of different kinds share one list so that their order can be checked. Moving the hand
    // is not entered here and shows only in `position`.
    std::vector<std::string> calls;
    // The callback handed to `InitTut`, kept so a test can play the user's tap. It is empty before
    // that, and calling an empty `std::function` throws.
    std::function<void()> tap;
    platform::Vector3 position;
    void SetHandPosition(platform::Vector3 p) override { position = p; }
    void Show() override { calls.push_back("show"); }
    void Hide() override { calls.push_back("hide"); }
    void ChangeMessage(int step) override { calls.push_back("message " + std::to_string(step)); }
    void InitTut(std::function<void()> cb) override {
        calls.push_back("init");
        tap = std::move(cb);
    }
};

class FakeCounter final : public ITutPvpCounter {
public:
    int32_t value = 0;
    int32_t TutPvp() const override { return value; }
    void SetTutPvp(int32_t v) override { value = v; }
};

// The expected order is the constructor, then `SetDeck` and the manager's enemies, then
// `MakeBattle`, then `StartToPlayerTurn` or a test's own `Init`. Raw pointers here refer to
// components living in `engine_`, and nothing in the fixture deletes them.
class GameBattleTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.01;

    GameBattleTest() {
        platform::Engine::ConstructionScope scope(engine_);
        platform::GameObject* store = platform::GameObject::Create("DataManager");
        cards_ = store->AddComponent<CardDataManager>();
        // Both stores share one card manager, so a deck saved through `cards_` is the one reached
        // through `DataManager`.
        store->AddComponent<DataManager>()->cardData = cards_;
        engine_.Templates().Register(kCardAddress, [] {
            platform::GameObject* root = platform::GameObject::Create("BattleCard");
            root->AddComponent<CardBattle>();
            return root;
        });
    }

    // Makes a one-star Metal card; `Record("7", 3, 10)` is a Common named "card7" with attack 3
    // and health 10. Each call gives a separate object, so changing one record leaves the others
    // alone.
    static std::shared_ptr<CardDataSO> Record(const std::string& id, int32_t atk, int32_t hp,
                                              ECardRarity rarity = ECardRarity::Common) {
        auto card = std::make_shared<CardDataSO>();
        card->ID = id;
        card->NameCard = "card" + id;
        card->Class = static_cast<int32_t>(ECardClass::Metal);
        card->ATK = atk;
        card->HP = hp;
        card->Rarity = static_cast<int32_t>(rarity);
        card->Star = 1;
        return card;
    }

    void SetDeck(const std::vector<std::shared_ptr<CardDataSO>>& deck) { cards_->SaveListCardUseOnBattleMode(deck); }

    FakeBoard* MakeBoard(const std::string& name) {
        platform::GameObject* root = platform::GameObject::Create(name);
        auto* board = root->AddComponent<FakeBoard>();
        for (int i = 0; i < 3; ++i) {
            platform::GameObject* slot = platform::GameObject::Create(name + std::to_string(i));
            slot->transform().SetParent(&root->transform());
            board->slots.push_back(&slot->transform());
        }
        return board;
    }

    // The battle object, wired to the fakes; not yet started.
    GameBattle* MakeBattle() {
        platform::GameObject* root = platform::GameObject::Create("GameBattle");
        battle_ = root->AddComponent<GameBattle>();
        hud_ = root->AddComponent<FakeHud>();
        // Walks over the addresses of the two spawn fields, so the assignment below writes into
        // the battle itself and not into a copy.
        for (auto* point : {&battle_->_pointCardUserSpawn, &battle_->_pointCardEnemySpawn}) {
            platform::GameObject* spawn = platform::GameObject::Create("Spawn");
            spawn->transform().SetParent(&root->transform());
            *point = &spawn->transform();
        }
        userBoard_ = MakeBoard("UserSlot");
        enemyBoard_ = MakeBoard("EnemySlot");
        battle_->_pointCardUserBoard = userBoard_;
        battle_->_pointCardEnemyBoard = enemyBoard_;
        battle_->_cardBattlePrefab = kCardAddress;
        battle_->_timeDownPvp = &timer_;
        battle_->links = {&manager_, hud_, &camera_, &counter_};
        return battle_;
    }

    // The card template fails to make its `failing`-th card (counting from 1).
    void FailCardNumber(int failing) {
        // The count lives behind a shared pointer so that copies of the stored function keep
        // counting together. With `failing` 2 the first card is built, the second call returns
        // null, and the third builds again. Counting begins here, so call this before the battle
        // makes its cards.
        auto built = std::make_shared<int>(0);
        engine_.Templates().Register(kCardAddress, [built, failing]() -> platform::GameObject* {
            if (++*built == failing) return nullptr;
            platform::GameObject* root = platform::GameObject::Create("BattleCard");
            root->AddComponent<CardBattle>();
            return root;
        });
    }

    // Taps holder card `i` during the initial choice as the tap-to-choose component does.
    void TapInitial(CardBattle* card) {
        // The count goes up before the routine starts, so the routine already sees this card among
        // the chosen ones.
        battle_->SetCountChooseCard(battle_->CountChooseCard() + 1);
        battle_->StartRoutine(battle_->FillCardGoToBoardUser(card, {}, {}));
    }

    // Init, the set-up, three taps and the start banners: the player's turn is open.
    void StartToPlayerTurn() {
        battle_->Init();
        StepUntil([&] { return battle_->battleState == EBattleState::ChooseCardInit; }, 10);
        // No frame passes between taps, so `front()` reaches three different cards only because
        // starting the routine takes the tapped card off the holder at once. The holder needs at
        // least three cards, as `front()` on an empty list is undefined.
        for (int i = 0; i < 3; ++i) TapInitial(battle_->listCardUserOnHolder.front().Get());
        // The state alone is not enough: a recorded timer start shows that the turn has really
        // opened.
        StepUntil([&] { return battle_->battleState == EBattleState::Start && !timer_.starts.empty(); }, 20);
    }

    void StepFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 59.999 would be
        // cut to 59 and the step would fall one frame short. Anything under half a frame steps
        // nothing.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) engine_.Step(kFrame);
    }
    // Steps until `done` holds (asserting that it does within `limit` seconds).
    template <class F>
    void StepUntil(F done, double limit) {
        // The limit is in unscaled time, so the loop still ends when a test has paused the game. A
        // condition that already holds takes no step at all.
        const double end = RealNow() + limit;
        while (!done() && RealNow() < end) engine_.Step(kFrame);
        // `done` is called once more here, so it must have no side effects. A failed `ASSERT`
        // leaves only this function; the caller carries on with the next statement.
        ASSERT_TRUE(done()) << "condition not reached within " << limit << " s";
    }

    platform::Engine engine_;
    CardDataManager* cards_ = nullptr;
    GameBattle* battle_ = nullptr;
    FakeHud* hud_ = nullptr;
    FakeBoard* userBoard_ = nullptr;
    FakeBoard* enemyBoard_ = nullptr;
    FakeManager manager_;
    FakeTimer timer_;
    FakeCamera camera_;
    FakeCounter counter_;
};

}  // namespace game_battle_test
