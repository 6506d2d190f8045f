// MiniGameCardChoice: how the card games choose the catalogue cards of a level: by class, sets of
// classes holding enough cards, and a shuffled pick that covers each wanted class first. Plain
// rules over a catalogue list (in catalogue order) and a random source; BaseMiniGame applies them
// to the card catalogue and the engine's random source.
//
//   auto byClass = MiniGameCardChoice::GetAllListWithClass(catalogue);
//   auto choices = MiniGameCardChoice::FindCombinations(byClass, 2, 6);
//   auto classes = MiniGameCardChoice::GetListClass(choices[k]);
//   auto cards = MiniGameCardChoice::GetListCardUnlockWithNClassUnique(catalogue, 6, classes, random);
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "cards/catalogue/e_card_class.h"
#include "platform/random.h"

class MiniGameCardChoice {
public:
    using CardPtr = std::shared_ptr<CardDataSO>;
    using CardList = std::vector<CardPtr>;

    // The classes the mini-games deal: 0 to 5 (twelve classes less six).
    static constexpr int32_t kDealtClassCount = 12 - 6;

    // The cards of `cardClass`, in catalogue order.
    static CardList GetListCardUnlockClass(const CardList& catalogue, int32_t cardClass);
    // One such list per dealt class 0..5, in class order (a list may be empty).
    static std::vector<CardList> GetAllListWithClass(const CardList& catalogue);
    // The class of each inner list's first card, in order; an empty inner list is a programming
    // fault (std::invalid_argument).
    static std::vector<ECardClass> GetListClass(const std::vector<CardList>& listCardInput);
    // Up to `total` different cards of the given classes, shuffled: the first ones (as many as
    // `cardClasses` has entries) of distinct classes, later ones of any of them; cards the
    // distinct-class pass skipped fill the rest. Shorter only when the catalogue holds fewer
    // cards of those classes; empty for `total` 0 or less.
    static CardList GetListCardUnlockWithNClassUnique(const CardList& catalogue, int32_t total,
                                                      const std::vector<ECardClass>& cardClasses,
                                                      platform::Random& random);
    // Every choice of exactly `cardClass` inner lists (in increasing index order, enumerated in
    // lexicographic order of the indices) whose card counts add up to at least `cardNumber`.
    static std::vector<std::vector<CardList>> FindCombinations(const std::vector<CardList>& array, int32_t cardClass,
                                                               int32_t cardNumber);
    // In place: for n from the count down to 2, swaps item n - 1 with one at a uniform index in
    // [0, n). Every order equally likely.
    template <class T>
    static void ShuffleList(std::vector<T>& list, platform::Random& random) {
        for (std::size_t n = list.size(); n > 1; --n) {
            const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }
};
