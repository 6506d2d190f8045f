/*
 * Picks cards for a deal out of a catalogue, either by grouping it by class and keeping the groups
 * that hold enough cards together, or by a shuffled pick that spreads over the wanted classes
 * first. It holds no state, and its randomness comes from the caller's generator.
 */
#include "minigames/mini_game_card_choice.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "minigames/internal/index_combinations.h"

MiniGameCardChoice::CardList MiniGameCardChoice::GetListCardUnlockClass(const CardList& catalogue, int32_t cardClass) {
    CardList out;
    for (const CardPtr& card : catalogue)
        if (card && card->Class == cardClass) out.push_back(card);
    return out;
}

std::vector<MiniGameCardChoice::CardList> MiniGameCardChoice::GetAllListWithClass(const CardList& catalogue) {
    std::vector<CardList> out;
    out.reserve(kDealtClassCount);
    // A class without cards still gets its empty list, so the index in the result is the class
    // number. Such lists have to be dropped before a call to GetListClass, which throws on them.
    for (int32_t c = 0; c < kDealtClassCount; ++c) out.push_back(GetListCardUnlockClass(catalogue, c));
    return out;
}

std::vector<ECardClass> MiniGameCardChoice::GetListClass(const std::vector<CardList>& listCardInput) {
    std::vector<ECardClass> out;
    out.reserve(listCardInput.size());
    for (const CardList& list : listCardInput) {
        if (list.empty() || !list.front())
            throw std::invalid_argument("MiniGameCardChoice::GetListClass: every list needs a first card");
        out.push_back(static_cast<ECardClass>(list.front()->Class));
    }
    return out;
}

MiniGameCardChoice::CardList MiniGameCardChoice::GetListCardUnlockWithNClassUnique(
    const CardList& catalogue, int32_t total, const std::vector<ECardClass>& cardClasses, platform::Random& random) {
    CardList result;
    if (total <= 0) return result;
    auto wanted = [&](int32_t cardClass) {
        return std::find(cardClasses.begin(), cardClasses.end(), static_cast<ECardClass>(cardClass)) !=
               cardClasses.end();
    };
    CardList pool;
    for (const CardPtr& card : catalogue)
        if (card && wanted(card->Class)) pool.push_back(card);
    ShuffleList(pool, random);

    const auto distinctCount = static_cast<int32_t>(cardClasses.size());
    int32_t taken = 0;
    for (const CardPtr& card : pool) {
        if (std::find(result.begin(), result.end(), card) != result.end()) continue;
        const bool classTaken = std::any_of(result.begin(), result.end(),
                                            [&](const CardPtr& other) { return other->Class == card->Class; });
        // Until as many cards are in as there are wanted classes, a class may appear only once.
        // With classes {1, 2}, total 3 and a pool of classes 1, 1, 2, 1, the first card is taken,
        // the second skipped, and the third and fourth taken. If a wanted class has no cards, the
        // limit stays on and the second loop fills the rest.
        if (!result.empty() && taken < distinctCount && classTaken) continue;
        result.push_back(card);
        if (static_cast<int32_t>(result.size()) == total) return result;
        ++taken;
    }
    // The distinct-class pass skips cards of a class already taken; once every wanted class is
    // in, the skipped cards may fill the rest, so the pick is short only when the catalogue is.
    for (const CardPtr& card : pool) {
        if (static_cast<int32_t>(result.size()) == total) break;
        if (std::find(result.begin(), result.end(), card) == result.end()) result.push_back(card);
    }
    return result;
}

std::vector<std::vector<MiniGameCardChoice::CardList>> MiniGameCardChoice::FindCombinations(
    const std::vector<CardList>& array, int32_t cardClass, int32_t cardNumber) {
    std::vector<std::vector<CardList>> out;
    MiniGameInternal::ForEachIndexCombination(static_cast<int32_t>(array.size()), cardClass,
                                              [&](std::span<const int32_t> index) {
        int64_t count = 0;
        for (int32_t i : index) count += static_cast<int64_t>(array[static_cast<std::size_t>(i)].size());
        // A choice stays only if its lists together hold at least cardNumber cards: for cardNumber
        // 5, lists of 3 and 1 are dropped, while 1 and 4 just pass.
        if (count < cardNumber) return;
        std::vector<CardList> choice;
        choice.reserve(index.size());
        for (int32_t i : index) choice.push_back(array[static_cast<std::size_t>(i)]);
        out.push_back(std::move(choice));
    });
    return out;
}
