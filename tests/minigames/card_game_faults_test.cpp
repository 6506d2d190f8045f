// What the four card games do when the outside world lets them down, each game a case: a catalogue
// that cannot supply the level's deal closes the game to the hub with a toast, without raising the
// level; icons that fail to load still give every card (with the placeholder picture), so the
// level stays completable.

#include <gtest/gtest.h>

#include "card_game_fixture.h"
#include "minigames/combine/combine_card_controller.h"
#include "minigames/match/match_card_controller.h"
#include "minigames/memorize/memorize_card_controller.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/mini_game_no_deal.h"
#include "minigames/sort/sort_card_controller.h"

namespace minigames_test {
namespace {

struct GameCase {
    const char* label;
    EMiniGame game;
    int32_t (DataMiniGameManager::*level)() const;
    // The cards the current game has built so far, and the cards its level promises.
    std::function<std::pair<size_t, size_t>(IGameState*)> counts;
};

std::vector<GameCase> Games() {
    return {
        {"combine", EMiniGame::JigsawPuzzles, &DataMiniGameManager::CombineCardLevel,
         [](IGameState* state) {
             auto* game = dynamic_cast<CombineCardController*>(state);
             return std::pair<size_t, size_t>{game->listObjCard.size(), static_cast<size_t>(4 * game->cardNumber)};
         }},
        {"memorize", EMiniGame::MatchPair, &DataMiniGameManager::MemCardLevel,
         [](IGameState* state) {
             auto* game = dynamic_cast<MemorizeCardController*>(state);
             return std::pair<size_t, size_t>{game->_listMem.size(), static_cast<size_t>(2 * game->pair)};
         }},
        {"match", EMiniGame::MatchPuzzle, &DataMiniGameManager::MatchCardLevel,
         [](IGameState* state) {
             auto* game = dynamic_cast<MatchCardController*>(state);
             return std::pair<size_t, size_t>{game->_cards.size(), static_cast<size_t>(3 * game->_cardNumber)};
         }},
        {"sort", EMiniGame::SortPuzzle, &DataMiniGameManager::SortCardLevel,
         [](IGameState* state) {
             auto* game = dynamic_cast<SortCardController*>(state);
             size_t built = 0;
             for (auto& holder : game->listSortHolder) built += holder->listCurrentCard.size();
             return std::pair<size_t, size_t>{built, game->listCardOwner.size()};
         }},
    };
}

class CardGameFaultsTest : public CardGameFixture {};

TEST_F(CardGameFaultsTest, ACatalogueThatCannotDealClosesTheGameToTheHubWithAToast) {
    // One card of one class: no game finds two classes to deal from.
    auto lonely = std::make_shared<DataCardStatsSO>();
    lonely->DataStatsBase.push_back(catalogue.dataCardStatsSO->DataStatsBase.front());
    for (const GameCase& c : Games()) {
        SCOPED_TRACE(c.label);
        Boot();
        cards->dataCardStatsSO = lonely;
        loader->LoadMiniGame(c.game);
        ASSERT_TRUE(StepUntil([&] {
            const auto toasts = LiveToasts();
            return std::find(toasts.begin(), toasts.end(), MiniGameNoDeal::kToast) != toasts.end();
        }, 6.0));
        EXPECT_EQ(loader->CurrentGame(), nullptr);
        MiniGameDialog* hub = Live<MiniGameDialog>();
        ASSERT_NE(hub, nullptr);
        EXPECT_TRUE(hub->gameObject().ActiveSelf());
        EXPECT_EQ((progress->*c.level)(), 1);  // not raised
        EXPECT_TRUE(analytics.Named("level_completed").empty());
        EXPECT_GE(shell.cameraToMain, 1);
        EXPECT_FALSE(shell.overlayShown);
        StepSeconds(0.1);
        EXPECT_EQ(engine().FindObjectsOfType<BaseMiniGame>().size(), 0u);  // released
        shell = FakeShell{};
        analytics = FakeAnalytics{};
    }
}

TEST_F(CardGameFaultsTest, CardsWhoseIconsFailAreBuiltWithThePlaceholderPicture) {
    for (const GameCase& c : Games()) {
        SCOPED_TRACE(c.label);
        Boot();
        cards->gameObject().SetActive(false);  // the card service refuses every icon load
        loader->LoadMiniGame(c.game);
        ASSERT_TRUE(StepUntil([&] {
            IGameState* game = loader->CurrentGame();
            if (game == nullptr) return false;
            const auto [built, promised] = c.counts(game);
            return promised > 0 && built == promised;
        }, 15.0));
        for (BaseCard* card : engine().FindObjectsOfType<BaseCard>()) {
            if (!card->gameObject().ActiveInHierarchy() || !card->matForward) continue;
            EXPECT_NE(card->GetCardData().textureForward, nullptr) << card->gameObject().Name();
        }
        loader->Destroyed();
        StepSeconds(0.1);
    }
}

}  // namespace
}  // namespace minigames_test
