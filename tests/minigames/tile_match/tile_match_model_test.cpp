// The tile-match model without a scene: the level table's loader, the cover graph's picks and
// tools, the tray's placing, triples, score and boosters, and the set-up numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "minigames/tile_match/cover_board.h"
#include "minigames/tile_match/game_model.h"
#include "minigames/tile_match/tile_match_geometry.h"
#include "minigames/tile_match/tile_match_level_loader.h"
#include "minigames/tile_match/tray_rule.h"
#include "tile_match_test_levels.h"

namespace {

using Game::CoverBoard;
using Game::LevelScriptableObject;
using Game::Node;
using Game::TrayRule;
using Game::Type;
using tile_match_test::FlatRows;
using tile_match_test::Load;

// The first count faces in enum order, so count must not go past the number of faces. The sprite
// name is a filler that the model tests never check.
std::vector<Game::TypeCard> Types(int count) {
    std::vector<Game::TypeCard> types;
    for (int t = 0; t < count; ++t) types.push_back({static_cast<Type>(t), "sprite"});
    return types;
}

// Twelve free cards 0..11, and card 12 under cards 0 and 1, cards 13 and 14 under card 2
// (15 cards: a tutorial level for the loader's checks).
std::string CoverRows() {
    // Each row gives list, level, id, x, y and the ids this card covers, so a cover is written on
    // the upper card. Rows must run in id order, since the loader refuses ids out of order.
    std::string rows;
    for (int i = 0; i < 12; ++i) {
        std::string covers = i == 0 || i == 1 ? "12" : i == 2 ? "13 14" : "";
        rows += "tutorial,0," + std::to_string(i) + "," + std::to_string(i * 64) + ",0," + covers + "\n";
    }
    for (int i = 12; i < 15; ++i) rows += "tutorial,0," + std::to_string(i) + ",32,-20,\n";
    return rows;
}

// Covers two kinds of copy: Clone of a single node with what lies under it, and the copy of a
// whole level that the model hands out. Play changes ParentCount, so a shared node would carry one
// game's picks into the next.
TEST(TileMatchLevel, CloneIsDeepAndLevelCopiesShareNothing) {
    TileMatchTables tables = Load(CoverRows());
    ASSERT_EQ(tables.levelsTutorial.size(), 1u);
    const LevelScriptableObject& shipped = tables.levelsTutorial[0];
    const Node& two = *shipped.Nodes[2];
    Node clone = two.Clone();
    ASSERT_EQ(clone.Childrens.size(), 2u);
    EXPECT_EQ(clone.Childrens[0]->Id, 13);
    EXPECT_NE(clone.Childrens[0].get(), two.Childrens[0].get());
    // 99 is a marker value: card 13 lies under card 2 alone, so the original must still read 1.
    clone.Childrens[0]->ParentCount = 99;
    EXPECT_EQ(two.Childrens[0]->ParentCount, 1);

    Game::GameModel model;
    model.SetTables(tables);
    // Two copies of the same level, so they can be compared with each other as well as with the
    // stored one.
    LevelScriptableObject a = model.LevelTutorial(0), b = model.LevelTutorial(0);
    for (size_t i = 0; i < a.Nodes.size(); ++i) EXPECT_NE(a.Nodes[i].get(), b.Nodes[i].get());
    // A node under two covers stays one node in a copy, and the copy leaves the shipped level alone.
    EXPECT_EQ(a.Nodes[0]->Childrens[0].get(), a.Nodes[1]->Childrens[0].get());
    EXPECT_EQ(a.Nodes[12]->ParentCount, 2);
    a.Nodes[12]->ParentCount = 0;
    EXPECT_EQ(model.LevelTutorial(0).Nodes[12]->ParentCount, 2);
    // The root's children are the twelve cards that nothing covers; 12, 13 and 14 are reached only
    // through their covers.
    EXPECT_EQ(a.Root.Childrens.size(), 12u);
    // The table has tutorial rows only, so even index 0 is out of range for normal levels.
    EXPECT_THROW(model.LevelNormal(0), std::out_of_range);
}

// Each case breaks one rule and checks part of the message. Most broken levels are filled up to a
// multiple of three cards with FlatRows, so that the count rule does not hide the fault being
// tested.
TEST(TileMatchLevel, LoaderRefusesBadTablesNamingFileLineAndField) {
    const struct {
        const char* label;
        std::string rows;
        std::string expected;  // part of the message
    } cases[] = {
        {"not a multiple of 3", FlatRows(13), "tile_match_levels.csv:2: field 'id'"},
        {"id out of order", "tutorial,0,1,0,0,\n", "tile_match_levels.csv:2: field 'id'"},
        {"unknown list", "extra,0,0,0,0,\n", "field 'list'"},
        {"level out of order", FlatRows(12) + FlatRows(3, "normal", 1), "field 'level'"},
        {"cover of an unknown card", FlatRows(11) + "tutorial,0,11,0,0,40\n",
         ":13: field 'covers': tutorial level 0 has no card 40"},
        {"cover of itself", FlatRows(11) + "tutorial,0,11,0,0,11\n", "covers itself"},
        {"cover given twice", FlatRows(11) + "tutorial,0,11,0,0,3 3\n", "given twice"},
        {"bad cover text", FlatRows(11) + "tutorial,0,11,0,0,3x\n", "'3x' is not a card id"},
        {"cycle", FlatRows(10) + "tutorial,0,10,0,0,11\ntutorial,0,11,0,0,10\n", "cover cycle"},
        {"tutorial pick covered", FlatRows(11) + "tutorial,0,11,0,0,5\n", "card 5 does not"},
        {"second tutorial's card covered",
         FlatRows(12) + FlatRows(14, "tutorial", 1) + "tutorial,1,14,0,0,12\n", "card 12"},
        {"no tutorial", FlatRows(3, "normal"), "no tutorial level"},
        {"bad coordinate", "tutorial,0,0,abc,0,\n", "field 'x'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string levels = "list,level,id,x,y,covers\n" + c.rows;
        auto tables = TileMatchLevelLoader::LoadFromTexts(
            {levels, tile_match_test::kTypes3, tile_match_test::kBoosters}, "data/minigames");
        ASSERT_FALSE(tables.ok());
        EXPECT_NE(tables.error().message.find(c.expected), std::string::npos) << tables.error().message;
    }
    auto twice =
        TileMatchLevelLoader::LoadFromTexts({"list,level,id,x,y,covers\n" + FlatRows(12),
                                             "type,sprite\na,x\nb,y\na,z\n", tile_match_test::kBoosters},
                                            "data/minigames");
    ASSERT_FALSE(twice.ok());
    EXPECT_NE(twice.error().message.find("tile_match_types.csv:4: field 'type': face given twice"),
              std::string::npos);
}

TEST(TileMatchLevel, ShippedTablesLoad) {
    auto tables =
        TileMatchLevelLoader::Load(std::filesystem::path(CARDGAME_SOURCE_DIR) / "data" / "minigames");
    ASSERT_TRUE(tables.ok()) << tables.error().message;
    EXPECT_FALSE(tables->levelsTutorial.empty());
    EXPECT_EQ(tables->types.size(), Game::kTypeCount);
    EXPECT_EQ(tables->boosters.size(), Game::kBoosterCount);
}

// Faces come three at a time, going round the types, so every face can be cleared in triples. 42
// cards make 14 triples: nine types get one each and the first five a second. With 6 cards and
// nine types only the first two are used.
TEST(TileMatchBoard, FacesAreDealtInTriples) {
    const struct {
        size_t nodes;
        int types;
        std::map<Type, int> counts;
    } cases[] = {
        {9, 3, {{Type::a, 3}, {Type::b, 3}, {Type::c, 3}}},
        {12, 3, {{Type::a, 6}, {Type::b, 3}, {Type::c, 3}}},
        {42,
         9,
         {{Type::a, 6},
          {Type::b, 6},
          {Type::c, 6},
          {Type::d, 6},
          {Type::e, 6},
          {Type::f, 3},
          {Type::g, 3},
          {Type::h, 3},
          {Type::i, 3}}},
        {6, 9, {{Type::a, 3}, {Type::b, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nodes) + " nodes, " + std::to_string(c.types) + " types");
        std::map<Type, int> counts;
        // Only the counts are compared, so the order in which faces are dealt is left open.
        for (Type face : CoverBoard::DealFaces(c.nodes, Types(c.types))) ++counts[face];
        EXPECT_EQ(counts, c.counts);
    }
    // Without types there is nothing to deal, and the answer is an empty list rather than an
    // error.
    EXPECT_TRUE(CoverBoard::DealFaces(9, {}).empty());
}

// Builds the covered tutorial level before each test. The random seed is fixed so runs repeat, and
// the tests compare faces with each other instead of naming them.
class CoverBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.SetTables(Load(CoverRows()));
        board.Build(model.LevelTutorial(0), Types(3), random);
    }
    Game::GameModel model;
    platform::Random random{7};
    CoverBoard board;
};

TEST_F(CoverBoardTest, CardUnderTwoCoversFreesOnlyWhenBothArePicked) {
    EXPECT_FALSE(board.IsPickable(12));
    EXPECT_FALSE(board.PickCard(12).picked);  // covered: nothing changes
    // Card 12 starts with two covers. Picking card 0 leaves one, so nothing is reported as
    // uncovered until card 1 goes too.
    EXPECT_TRUE(board.PickCard(0).uncovered.empty());
    EXPECT_FALSE(board.IsPickable(12));
    EXPECT_EQ(board.PickCard(1).uncovered, std::vector<int>{12});
    EXPECT_TRUE(board.IsPickable(12));
    EXPECT_FALSE(board.PickCard(1).picked);  // already off the board (a tap on a tray card)
    // Fifteen cards less the two that were picked; the refused picks removed nothing.
    EXPECT_EQ(board.OnBoard().size(), 13u);
}

TEST_F(CoverBoardTest, LastPickClearsTheBoardOnce) {
    int cleared = 0;
    // The cards lie two deep, so two rounds are enough to empty the board. The third checks that
    // an empty board does not report being cleared again.
    for (int round = 0; round < 3; ++round)
        for (int id : board.PickableIds()) cleared += board.PickCard(id).cleared ? 1 : 0;
    EXPECT_TRUE(board.OnBoard().empty());
    EXPECT_EQ(cleared, 1);
}

TEST_F(CoverBoardTest, UndoPutsTheCardBackAndCoversWhatItUncovered) {
    board.PickCard(5);
    // An empty list from Undo has two meanings: the card covered nothing, or the undo was refused.
    // The flag tells them apart, and card 5, which covers nothing, needs it.
    bool undone = false;
    EXPECT_TRUE(board.Undo(5, &undone).empty());
    EXPECT_TRUE(undone);
    EXPECT_TRUE(board.IsPickable(5));

    EXPECT_EQ(board.PickCard(2).uncovered, (std::vector<int>{13, 14}));
    // Undo returns the cards that are covered again, the same ones the pick had freed.
    EXPECT_EQ(board.Undo(2), (std::vector<int>{13, 14}));
    EXPECT_FALSE(board.IsPickable(13));
    EXPECT_FALSE(board.IsPickable(14));
    EXPECT_TRUE(board.IsPickable(2));
    EXPECT_EQ(board.PickCard(2).uncovered, (std::vector<int>{13, 14}));  // picked again, it frees them again
    EXPECT_TRUE(board.Undo(3).empty());                                  // not the last pick: nothing
}

// The card put back by an undo still covers what it covered: a card under it and one more card
// is not freed by picking that other card alone.
TEST_F(CoverBoardTest, RegressionUndoneCardStillCoversASharedCard) {
    board.PickCard(0);
    board.Undo(0);
    // With card 0 back, card 12 again has two covers, so this pick must leave one in place. Had
    // the undo failed to restore the count, card 12 would come free here.
    board.PickCard(1);
    EXPECT_FALSE(board.IsPickable(12));
    board.PickCard(0);
    EXPECT_TRUE(board.IsPickable(12));
}

TEST_F(CoverBoardTest, ReturnAndShuffleKeepTheFaces) {
    std::map<Type, int> before;
    // The pick comes before the count, so the totals cover the fourteen cards still on the board
    // and leave out card 3.
    board.PickCard(3);
    for (int id : board.OnBoard()) ++before[board.FaceOf(id)];
    const Type pickedFace = board.FaceOf(3);
    // A shuffle may only swap faces among the cards on the board. Changing the face of card 3,
    // which has left it, would break the triples still to be made.
    for (int i = 0; i < 5; ++i) {
        board.Shuffle(random);
        std::map<Type, int> after;
        for (int id : board.OnBoard()) ++after[board.FaceOf(id)];
        EXPECT_EQ(after, before);
        EXPECT_EQ(board.FaceOf(3), pickedFace);
    }
    // A returned card lies uncovered at the spot it is given and goes to the end of the board's
    // list.
    board.ReturnCard(3, {10, -100});
    EXPECT_TRUE(board.IsPickable(3));
    EXPECT_EQ(board.OnBoard().back(), 3);
    EXPECT_EQ(board.PositionOf(3), (platform::Vector2{10, -100}));
}

// The picks are the same three cards for every seed, while the deal changes. These are also the
// cards the loader insists are uncovered in the first tutorial level.
TEST_F(CoverBoardTest, FirstTutorialPicksThreeDifferentFaces) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        platform::Random rules(seed);
        // Build starts the same board object over for each seed, and the same generator then goes
        // on into TutorialPicks.
        board.Build(model.LevelTutorial(0), Types(3), rules);
        const std::vector<int> picks = board.TutorialPicks(rules);
        ASSERT_EQ(picks, (std::vector<int>{5, 8, 11}));
        TrayRule tray;
        for (int id : picks) EXPECT_NE(tray.Place({id, board.FaceOf(id)}).kind, TrayRule::Placement::Triple);
        // Three cards left in the tray show that the picks did not vanish as a triple.
        EXPECT_EQ(tray.tray.size(), 3u) << "seed " << seed;
    }
}

TEST(TileMatchTray, CardsOfOneFaceSitTogetherAndThreeVanish) {
    TrayRule tray;
    EXPECT_EQ(tray.Place({1, Type::a}).kind, TrayRule::Placement::End);
    EXPECT_EQ(tray.Place({2, Type::b}).kind, TrayRule::Placement::End);
    // The new a goes right after the last a, ahead of b, so it lands at index 1. The tray
    // remembers that index, because an undo cannot assume the last card is the newest.
    const TrayRule::Placed middle = tray.Place({3, Type::a});
    EXPECT_EQ(middle.kind, TrayRule::Placement::Middle);
    EXPECT_EQ(middle.index, 1);
    EXPECT_EQ(tray.tray, (std::vector<TrayRule::TrayCard>{{1, Type::a}, {3, Type::a}, {2, Type::b}}));
    EXPECT_EQ(tray.indexUndo, 1);
    EXPECT_EQ(tray.Place({4, Type::b}).kind, TrayRule::Placement::End);  // after the last b, at the end
    // The third a lands at index 2 and all three leave at once. The result still carries them,
    // since by then they can no longer be read from the tray.
    const TrayRule::Placed triple = tray.Place({5, Type::a});
    EXPECT_EQ(triple.kind, TrayRule::Placement::Triple);
    EXPECT_EQ(triple.index, 2);
    EXPECT_EQ(triple.triple, (std::vector<TrayRule::TrayCard>{{1, Type::a}, {3, Type::a}, {5, Type::a}}));
    EXPECT_EQ(tray.tray, (std::vector<TrayRule::TrayCard>{{2, Type::b}, {4, Type::b}}));
    // The placed card is gone with its triple, so there is nothing left to take back.
    EXPECT_FALSE(tray.isUndo);
    TrayRule::TrayCard back;
    EXPECT_FALSE(tray.Undo(back));  // right after a triple
}

TEST(TileMatchTray, SeventhCardFillsTheTrayUnlessItCompletesATriple) {
    TrayRule full;
    // Gives the faces 0, 1, 2, 3, 4, 5, 1: seven cards with one pair and no triple.
    for (int i = 0; i < 7; ++i) full.Place({i, static_cast<Type>(i % 6 == 0 && i > 0 ? 1 : i)});
    EXPECT_TRUE(full.IsFull());

    TrayRule saved;
    // The seventh card is the third a, so three of seven leave and four stay. Fullness has to be
    // judged after the triple is removed, or this move would lose the game.
    const Type faces[] = {Type::a, Type::a, Type::b, Type::c, Type::d, Type::e, Type::a};
    for (int i = 0; i < 7; ++i) saved.Place({i, faces[i]});
    EXPECT_EQ(saved.tray.size(), 4u);
    EXPECT_FALSE(saved.IsFull());
}

TEST(TileMatchTray, TriplesScoreWithARisingCombo) {
    TrayRule tray;
    for (int i = 0; i < 5; ++i) tray.ScoreTriple();
    // 42 fits 3 + 6 + 9 + 12 + 12: three points per triple times a combo that rises by one and
    // stops at 4.
    EXPECT_EQ(tray.score, 42);
    // The three combo counters add up to five, one for each call.
    EXPECT_EQ(tray.x2, 1);
    EXPECT_EQ(tray.x3, 1);
    EXPECT_EQ(tray.x4, 3);
    EXPECT_EQ(tray.comboPlus, 4);
}

TEST(TileMatchTray, UndoWorksOnceAfterAPick) {
    TrayRule tray;
    tray.Place({1, Type::a});
    tray.Place({2, Type::b});
    TrayRule::TrayCard back;
    ASSERT_TRUE(tray.Undo(back));
    EXPECT_EQ(back.id, 2);
    EXPECT_FALSE(tray.Undo(back));
    // Counts undos that worked, so the refused second one is not added.
    EXPECT_EQ(tray.type1, 1);
}

TEST(TileMatchTray, RemoveUsesTheReturnSpotsInTurn) {
    TrayRule tray;
    EXPECT_TRUE(tray.Remove().cards.empty());  // empty tray: nothing, and no undo after it
    // A remove on an empty tray is not counted as a use of the booster.
    EXPECT_EQ(tray.type0, 0);
    for (int i = 0; i < 5; ++i) tray.Place({i, static_cast<Type>(i)});
    EXPECT_TRUE(tray.isUndo);
    // Remove takes up to three cards from the front of the tray. With five cards the calls take 3
    // and then 2, and the spots run on from 0 to 4 so that returned cards do not land on each
    // other.
    TrayRule::Removed first = tray.Remove();
    EXPECT_EQ(first.spots, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(first.cards.front().id, 0);
    EXPECT_FALSE(tray.isUndo);
    TrayRule::Removed second = tray.Remove();
    EXPECT_EQ(second.spots, (std::vector<int>{3, 4}));
    EXPECT_TRUE(tray.tray.empty());

    TrayRule ranked;
    // A hard level has only three return spots, so the second remove starts again at spot 0.
    ranked.levelType = ELevelType::Level_Hard;
    for (int i = 0; i < 6; ++i) ranked.Place({i, static_cast<Type>(i)});
    EXPECT_EQ(ranked.Remove().spots, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ranked.Remove().spots, (std::vector<int>{0, 1, 2}));
}

TEST(TileMatchTray, BoosterLimitsByLevelKind) {
    TrayRule ranked;
    ranked.levelType = ELevelType::Level_Hard;
    // On a hard level a booster must be claimed first, and each claim is good for one use.
    EXPECT_FALSE(ranked.MayUse(Game::Booster::shuffle));
    ranked.Claim(Game::Booster::shuffle);
    ASSERT_TRUE(ranked.MayUse(Game::Booster::shuffle));
    ranked.Consume(Game::Booster::shuffle);
    EXPECT_FALSE(ranked.MayUse(Game::Booster::shuffle));

    TrayRule adventure;
    adventure.levelType = ELevelType::Level_Normal;
    // Claims add up on a normal level: two claims allow two uses, and the third is refused.
    adventure.Claim(Game::Booster::undo);
    adventure.Claim(Game::Booster::undo);
    adventure.Consume(Game::Booster::undo);
    EXPECT_TRUE(adventure.MayUse(Game::Booster::undo));
    adventure.Consume(Game::Booster::undo);
    EXPECT_FALSE(adventure.MayUse(Game::Booster::undo));

    TrayRule free;
    EXPECT_TRUE(free.MayUse(Game::Booster::remove));
    // Only four of the ten calls take effect, raising the limit from 7 to 11, and only those four
    // are counted.
    for (int i = 0; i < 10; ++i) free.AddSlot();
    EXPECT_EQ(free.maxCardOnBar, TrayRule::kTraySlots);  // the tray has no twelfth place
    EXPECT_EQ(free.type3, 4);
}

// The star ranges follow each other without overlap. Each fill mark is the lower end of its range
// divided by the maximum: 36, 67 and 100 over 162.
TEST(TileMatchGeometry, StarRangesAndFit) {
    const auto r = Game::TileMatchGeometry::MilestoneScore(36, 2);
    EXPECT_EQ(r.maxScore, 162);
    EXPECT_EQ(r.withinOneStar, (std::array<float, 2>{36, 66}));
    EXPECT_EQ(r.withinTwoStar, (std::array<float, 2>{67, 99}));
    EXPECT_EQ(r.withinThreeStar, (std::array<float, 2>{100, 162}));
    EXPECT_NEAR(r.fillone, 0.2222f, 1e-4f);
    EXPECT_NEAR(r.filltwo, 0.4136f, 1e-4f);
    EXPECT_NEAR(r.fillthree, 0.6173f, 1e-4f);
    EXPECT_EQ(Game::TileMatchGeometry::StarsFor(r, 126), 3);
    EXPECT_EQ(Game::TileMatchGeometry::StarsFor(r, 70), 2);
    // 12 lies below the first range, so no star is given.
    EXPECT_EQ(Game::TileMatchGeometry::StarsFor(r, 12), 0);

    using Game::TileMatchGeometry::FitFactor;
    EXPECT_EQ(FitFactor({500, 400}, {300, 300}, 540), 1.0f);
    // The factor shrinks the second size to fit the first and never enlarges it. Width gives 500 /
    // 1000 here and height 400 / 800 in the next case; when both are too large, the smaller factor
    // wins.
    EXPECT_EQ(FitFactor({500, 400}, {1000, 300}, 540), 0.5f);
    EXPECT_EQ(FitFactor({500, 400}, {300, 800}, 540), 0.5f);
    EXPECT_EQ(FitFactor({500, 400}, {1000, 1600}, 540), 0.25f);

    // Six spots, 64 apart and centred on x = 10, so the outer ones lie 2.5 * 64 = 160 to each
    // side: -150 and 170.
    const auto spots = Game::TileMatchGeometry::ReturnSpots(ELevelType::Level_Easy, 10, -200, 64);
    EXPECT_EQ(spots[0], (platform::Vector2{-150, -200}));
    EXPECT_EQ(spots[5], (platform::Vector2{170, -200}));
    // Three spots centred on 0 put the last one a single step to the right.
    const auto ranked = Game::TileMatchGeometry::ReturnSpots(ELevelType::Level_Hard, 0, -200, 64);
    EXPECT_EQ(ranked[2], (platform::Vector2{64, -200}));
}

}  // namespace
