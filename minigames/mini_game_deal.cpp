/*
 * Draws the cards of a level in two random steps, first a combination of class lists that holds
 * enough cards and then the cards themselves. The catalogue check draws nothing: it counts the
 * cards of each class and compares the largest sum those counts can give with the largest demand
 * of each difficulty. Both work from the lists of GetAllListWithClass, and both report a shortage
 * through their return value, as an empty optional or the first error found.
 */
#include "minigames/mini_game_deal.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cards/catalogue/card_data_manager.h"
#include "cards/catalogue/data_card_stats_so.h"
#include "cards/progress/data_manager.h"
#include "minigames/mini_game_level_loader.h"

// Returns a reference, so the fallback is a static list that outlives the call.
const MiniGameDeal::CardList& MiniGameDeal::LiveCatalogue() {
    static const CardList empty;
    DataManager* data = DataManager::Instance();
    CardDataManager* cards = data != nullptr ? data->cardData : nullptr;
    if (cards == nullptr || !cards->dataCardStatsSO) return empty;
    return cards->dataCardStatsSO->DataStatsBase;
}

std::optional<MiniGameDeal::CardList> MiniGameDeal::Deal(const CardList& catalogue, int32_t classNumber,
                                                          int32_t cardNumber, platform::Random& rules) {
    if (classNumber < 1 || cardNumber < 1) return std::nullopt;
    std::vector<std::vector<CardList>> choices = MiniGameCardChoice::FindCombinations(
        MiniGameCardChoice::GetAllListWithClass(catalogue), classNumber, cardNumber);
    // FindCombinations only adds up sizes, so an empty list can be part of an accepted choice.
    // With lists of 6, 0 and 4 cards, two classes and six cards, it accepts 6 + 0 and 6 + 4; only
    // the second survives here. This has to come before the draw, because GetListClass throws on
    // an empty list.
    std::erase_if(choices, [](const std::vector<CardList>& choice) {
        return std::any_of(choice.begin(), choice.end(), [](const CardList& list) { return list.empty(); });
    });
    if (choices.empty()) return std::nullopt;
    // The choice and then the cards are drawn from the same stream, so an extra or reordered draw
    // changes the deal that follows from a given stream state.
    const auto& choice = choices[static_cast<size_t>(rules.Range(0, static_cast<int>(choices.size())))];
    CardList cards = MiniGameCardChoice::GetListCardUnlockWithNClassUnique(
        catalogue, cardNumber, MiniGameCardChoice::GetListClass(choice), rules);
    if (static_cast<int32_t>(cards.size()) < cardNumber) return std::nullopt;
    return cards;
}

namespace {

// The most cards `classes` class lists can hold between them.
int32_t MostCards(const std::vector<int32_t>& counts, int32_t classes) {
    // Counts 5, 2, 7, 1, 3, 4 with two classes give 7 + 5 = 12.
    std::vector<int32_t> sorted = counts;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    int32_t total = 0;
    for (int32_t i = 0; i < classes && i < static_cast<int32_t>(sorted.size()); ++i) total += sorted[static_cast<size_t>(i)];
    return total;
}

const char* const kTypeNames[] = {"Level_Easy", "Level_Normal", "Level_Hard"};

}  // namespace

platform::Status MiniGameDeal::CheckCatalogue(const CardList& catalogue, const MiniGameLevelTables& tables,
                                              std::string_view catalogueName) {
    std::vector<int32_t> counts;
    for (const CardList& list : MiniGameCardChoice::GetAllListWithClass(catalogue))
        counts.push_back(static_cast<int32_t>(list.size()));
    const std::string where(catalogueName);
    // Once this loop passes, the empty-list filter in Deal has nothing to remove for this
    // catalogue.
    for (size_t c = 0; c < counts.size(); ++c) {
        if (counts[c] == 0) {
            return platform::Error{platform::ErrorCode::Parse,
                                   where + ": class " + std::to_string(c) +
                                       " has no card; the mini-games deal one card of each class 0 to 5"};
        }
    }
    // The largest deal of a difficulty is its most cards from its fewest classes.
    auto need = [&](const char* game, const char* type, int32_t cards, int32_t classes) -> platform::Status {
        // If the fullest classes fall short, every other choice of as many classes does too, so
        // one sum settles it.
        if (MostCards(counts, classes) >= cards) return platform::Status::Ok();
        return platform::Error{platform::ErrorCode::Parse,
                               where + ": the " + game + " game's " + type + " deal needs " + std::to_string(cards) +
                                   " cards of " + std::to_string(classes) + " classes, but no " +
                                   std::to_string(classes) + " of the classes 0 to 5 hold that many"};
    };
    // The three arrays and kTypeNames share the index i below, so their order of easy, normal,
    // hard must stay the same.
    const SO_LvDiff_CombineCard* combine[] = {&tables.combineCard.so_Easy, &tables.combineCard.so_Normal,
                                              &tables.combineCard.so_Hard};
    const SO_LvDiff_MemCard* memorize[] = {&tables.memCard.so_Easy, &tables.memCard.so_Normal, &tables.memCard.so_Hard};
    const SO_LvDiff_SortCard* sort[] = {&tables.sortCard.so_Easy, &tables.sortCard.so_Normal, &tables.sortCard.so_Hard};
    // A combine maxCard of 7 asks for 6 cards, and 9 in the match game. Sort needs as many cards
    // as classes, hence maxClass twice.
    for (size_t i = 0; i < 3; ++i) {
        // Upper ends: exclusive in the combine table, inclusive in the others.
        for (const platform::Status& status :
             {need("combine", kTypeNames[i], combine[i]->maxCard - 1, combine[i]->minClass),
              need("match", kTypeNames[i], combine[i]->maxCard - 1 + 3, combine[i]->minClass),
              need("memorize", kTypeNames[i], memorize[i]->maxPair, memorize[i]->minClass),
              need("sort", kTypeNames[i], sort[i]->maxClass, sort[i]->maxClass)}) {
            if (!status.ok()) return status;
        }
    }
    return platform::Status::Ok();
}
