// The tile-match puzzle in its own scene, played through the real input path: taps on cards and
// booster buttons go through the UI event system, and the result dialog's buttons load scenes.

#include "minigames/tile_match/tile_match_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"
#include "support/ui_driver.h"
#include "tile_match_test_levels.h"

namespace {

using Game::Card;
using Game::GameController;
using Game::Type;

// Plays the tile-match scene from a tap on a card to the result dialog and checks the tray, the
// board and the dialog on the way. Open comes first in each test: it loads the tables, registers
// the puzzle and "Hub" scenes and runs frames until the build callback has put the controller into
// `game`, which the helpers read. The tray changes as soon as a tap is handled, while scoring,
// card movement and the dialog are checked after Step has advanced time. Faces are asked from the
// board, because the level rows give none.
constexpr const char* kTypes8 =
    "type,sprite\na,Cards/Class/Fire\nb,Cards/Class/Water\nc,Cards/Class/Wood\nd,Cards/Class/Electro\n"
    "e,Cards/Class/Natural\nf,Cards/Class/Dark\ng,Cards/Class/Metal\nh,Cards/Class/Earth\n";

// 22 free cards in rows, and card 21 lying on cards 22 and 23 (drawn beside it, so a tap on
// either lands on the covered card itself).
std::string Rows() {
    std::string rows;
    // Three rows of seven, 66 apart across and 90 down: card 8 is in column 1 of row 1, so x = 66
    // - 200 = -134 and y = 150 - 90 = 60. The empty last cell means the card covers nothing.
    for (int i = 0; i < 21; ++i)
        rows += "tutorial,0," + std::to_string(i) + "," + std::to_string((i % 7) * 66 - 200) + "," +
                std::to_string(150 - (i / 7) * 90) + ",\n";
    rows += "tutorial,0,21,-200,-150,22 23\ntutorial,0,22,-120,-150,\ntutorial,0,23,-40,-150,\n";
    return rows;
}

class TileMatchSceneTest : public ::testing::Test {
protected:
    TileMatchSceneTest() : engine(Options()), ui(engine) {}

    // Static, because the constructor calls it before any member exists. The fixed clock and seed
    // give each run the same start.
    static platform::Engine::Options Options() {
        platform::Engine::Options options;
        options.clock = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 15, 9, 0, 0));
        options.seed = 5;
        return options;
    }

    void Open(const std::string& rows, const char* types = kTypes8) {
        tables = tile_match_test::Load(rows, types);
        // The callback runs again when the scene is reloaded, long after Open has returned, so it
        // reads the `tables` member and points `game` at the newly built controller.
        engine.Scenes().Register(TileMatchScene::kName, [this](platform::Scene&) {
            game = TileMatchScene::Build(tables, "Hub").controller;
            ++builds;
        });
        engine.Scenes().Register("Hub", [](platform::Scene&) { platform::GameObject::Create("HubMarker"); });
        ASSERT_TRUE(TileMatchScene::Open());
        Step(0.1);
        ASSERT_NE(game, nullptr);
    }

    void Step(double seconds) {
        // Runs whole frames until the time is reached, so a duration between two frames is rounded
        // up.
        for (double t = 0; t < seconds; t += 1.0 / 60) engine.Step(1.0 / 60);
    }
    Game::Cards& Board() const { return *game->cards; }
    Card* CardOf(int id) const { return Board().CardOf(id); }
    void TapCard(int id) { ui.Tap(CardOf(id)->gameObject()); }
    // A pickable card of a face not yet on the tray (or of `face`), or -1.
    int FreeCard(bool newFace, Type face = Type::a) const {
        for (int id : Board().board.PickableIds()) {
            const Type f = Board().board.FaceOf(id);
            const bool onTray = std::any_of(game->rule.tray.begin(), game->rule.tray.end(),
                                            [&](const auto& c) { return c.face == f; });
            // With `newFace` set, `face` is ignored and the first pickable card whose face is
            // missing from the tray wins.
            if (newFace ? !onTray : f == face) return id;
        }
        return -1;
    }

    // `ui` is constructed from `engine`, so `engine` must stay declared before it.
    platform::Engine engine;
    UiDriver ui;
    TileMatchTables tables;
    GameController* game = nullptr;
    int builds = 0;
};

TEST_F(TileMatchSceneTest, SeventhFaceOnTheTrayLosesAndHomeLeaves) {
    Open(Rows());
    // Each tap brings a face the tray lacks, so no triple can form and the tray grows by one each
    // time. The seventh card, k = 6, ends the game.
    for (int k = 0; k < 7; ++k) {
        const int id = FreeCard(true);
        ASSERT_GE(id, 0);
        TapCard(id);
        ASSERT_EQ(game->rule.tray.size(), static_cast<size_t>(k + 1));
        EXPECT_EQ(game->isGameOver, k == 6);
    }
    EXPECT_TRUE(Board().isGameOver);
    // Seven faces lie on the tray and kTypes8 has eight, so only a card of the eighth face can be
    // found here.
    const int another = FreeCard(true);
    ASSERT_GE(another, 0);
    TapCard(another);
    EXPECT_EQ(game->rule.tray.size(), 7u);  // taps are ignored once lost
    Step(1.0);
    TileMatchResultDialog* result = game->resultDialog.Get();
    ASSERT_TRUE(result->gameObject().ActiveInHierarchy());
    EXPECT_EQ(result->title->GetText(), "TRAY FULL");
    ui.Tap(result->homeButton->gameObject());
    Step(0.1);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Hub");
}

TEST_F(TileMatchSceneTest, CoveredAndTrayCardsIgnoreTaps) {
    Open(Rows());
    TapCard(22);  // under card 21
    EXPECT_TRUE(game->rule.tray.empty());
    TapCard(21);
    ASSERT_EQ(game->rule.tray.size(), 1u);
    EXPECT_TRUE(Board().board.IsPickable(22));
    Step(0.5);
    TapCard(21);  // now on the tray: not picked again
    EXPECT_EQ(game->rule.tray.size(), 1u);
}

TEST_F(TileMatchSceneTest, TripleVanishesAndScoresAfterTheCloseUp) {
    Open(Rows());
    std::map<Type, std::vector<int>> byFace;
    for (int id : Board().board.PickableIds()) byFace[Board().board.FaceOf(id)].push_back(id);
    std::vector<int> ids;
    // A triple must exist: 22 pickable cards over eight faces cannot all stay at two per face,
    // which would allow only 16.
    for (const auto& [face, free] : byFace)
        if (ids.empty() && free.size() >= 3) ids.assign(free.begin(), free.begin() + 3);
    ASSERT_EQ(ids.size(), 3u);
    for (int id : ids) TapCard(id);
    EXPECT_TRUE(game->rule.tray.empty());
    EXPECT_EQ(game->rule.score, 0);  // scored once the three have shrunk
    Step(0.7);
    EXPECT_EQ(game->rule.score, 3);
    for (int id : ids) EXPECT_EQ(CardOf(id)->transform().LocalScale().x, 0.0f);
    EXPECT_FALSE(game->isGameOver);
}

TEST_F(TileMatchSceneTest, UndoAndRemoveButtonsPutCardsBack) {
    Open(Rows());
    TapCard(21);
    Step(0.3);
    // Taking card 21 had uncovered 22 and 23, so undo has to restore the cover as well as the
    // card.
    ui.Tap(game->boosterButtons[Game::Index(Game::Booster::undo)]->gameObject());
    EXPECT_TRUE(game->rule.tray.empty());
    EXPECT_TRUE(Board().board.IsPickable(21));
    EXPECT_FALSE(Board().board.IsPickable(22));  // covered again
    Step(0.3);
    EXPECT_EQ(CardOf(21)->GetPosition(), (platform::Vector2{-200, -150}));

    const int first = FreeCard(true);
    TapCard(first);
    const int second = FreeCard(true);
    TapCard(second);
    Step(0.3);
    ui.Tap(game->boosterButtons[Game::Index(Game::Booster::remove)]->gameObject());
    EXPECT_TRUE(game->rule.tray.empty());
    Step(0.3);
    // Removed cards go to the return slots in the order they were picked, not to their old places
    // on the board.
    EXPECT_EQ(CardOf(first)->GetPosition(), game->model->returnPosition[0]);
    EXPECT_EQ(CardOf(second)->GetPosition(), game->model->returnPosition[1]);
    EXPECT_TRUE(Board().board.IsPickable(first));
    ui.Tap(game->boosterButtons[Game::Index(Game::Booster::undo)]->gameObject());  // no undo after a remove
    EXPECT_TRUE(Board().board.IsPickable(first));
}

TEST_F(TileMatchSceneTest, ClearedBoardShowsTheResultAndPlayAgainReloads) {
    Open(tile_match_test::FlatRows(12), tile_match_test::kTypes3);
    int taps = 0;
    for (; taps < 12 && !Board().board.PickableIds().empty(); ++taps) {
        // Sticks to the face of the first tray card until its triple is complete, then starts on
        // another. The tray thus never holds more than one face, and twelve cards take twelve
        // taps.
        const Type face = game->rule.tray.empty() ? Board().board.FaceOf(Board().board.PickableIds().front())
                                                  : game->rule.tray.front().face;
        TapCard(FreeCard(false, face));
        Step(0.25);
    }
    EXPECT_EQ(taps, 12);
    Step(1.0);
    EXPECT_TRUE(game->isCleared);
    // Each triple is worth three more than the one before, so four of them give 30.
    EXPECT_EQ(game->rule.score, 3 + 6 + 9 + 12);
    TileMatchResultDialog* result = game->resultDialog.Get();
    ASSERT_TRUE(result->gameObject().ActiveInHierarchy());
    EXPECT_EQ(result->title->GetText(), "BOARD CLEARED!");
    ui.Tap(result->retryButton->gameObject());
    Step(0.1);
    // One build came from Open and one from the button. `game` now points to the second
    // controller, so the checks below see the fresh round.
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(game->rule.tray.empty());
    EXPECT_EQ(Board().board.PickableIds().size(), 12u);
}

}  // namespace

namespace {

TEST_F(TileMatchSceneTest, TutorialPicksTapCardsOfThreeFaces) {
    Open(tile_match_test::FlatRows(15), tile_match_test::kTypes3);
    Board().GetCardsForTutorial(0);
    EXPECT_TRUE(game->rule.tray.empty());  // tapped 0.1 s later, as a player would
    Step(0.2);
    ASSERT_EQ(game->rule.tray.size(), 3u);
    std::set<Type> faces;
    for (const auto& card : game->rule.tray) faces.insert(card.face);
    EXPECT_EQ(faces.size(), 3u);
    std::set<int> ids;
    for (const auto& card : game->rule.tray) ids.insert(card.id);
    EXPECT_EQ(ids, (std::set<int>{5, 8, 11}));

    Board().GetCardsForTutorial(1);
    // This pick lands without a Step. With only three faces in the level, card 12 repeats one on
    // the tray, which makes a pair and not a triple, so all four cards stay.
    EXPECT_EQ(game->rule.tray.size(), 4u);
    EXPECT_FALSE(Board().board.IsPickable(12));
}

}  // namespace
