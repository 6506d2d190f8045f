/*
 * Searches a list of numbers for choices of a fixed size that reach a wanted sum. StartGame checks
 * the size, stores what FindCombinations returns and logs it, while the helper that walks the
 * index sets is shared code.
 */
#include "minigames/dev/test.h"

#if CARDGAME_DEVELOPER

#include <span>
#include <string>

#include "minigames/internal/index_combinations.h"
#include "platform/developer_only.h"
#include "platform/log.h"

CARDGAME_DEVELOPER_ONLY(minigame_combination_finder)

namespace {

int64_t Sum(const std::vector<int32_t>& numbers) {
    int64_t sum = 0;
    for (int32_t value : numbers) sum += value;
    return sum;
}

}  // namespace

std::vector<std::vector<int32_t>> Test::FindCombinations(const std::vector<int32_t>& array, int32_t n,
                                                         int32_t inputNumber) {
    std::vector<std::vector<int32_t>> results;
    // The walk yields indexes, not values, so equal numbers at different places count as different
    // choices: {5, 5, 1} taken two at a time for a sum of 6 gives {5, 1} twice.
    MiniGameInternal::ForEachIndexCombination(static_cast<int32_t>(array.size()), n, [&](std::span<const int32_t> index) {
        std::vector<int32_t> chosen;
        chosen.reserve(index.size());
        for (int32_t i : index) chosen.push_back(array[static_cast<size_t>(i)]);
        if (Sum(chosen) >= inputNumber) results.push_back(std::move(chosen));
    });
    return results;
}

void Test::StartGame() {
    // `combinations` keeps the result of the previous run when the count is rejected here.
    if (cardClass < 1 || cardClass > static_cast<int32_t>(arrayA.size())) {
        platform::Log::Error(kInvalidCountLine);
        return;
    }
    combinations = FindCombinations(arrayA, cardClass, cardNumber);
    if (combinations.empty()) {
        platform::Log::Info("No combinations of " + std::to_string(cardClass) + " elements found with a sum greater than " +
                            std::to_string(cardNumber) + ".");
        return;
    }
    for (const std::vector<int32_t>& combination : combinations) {
        std::string line = "Elements: ";
        // The separator goes before each number but the first, giving "2, 7".
        for (size_t i = 0; i < combination.size(); ++i) line += (i ? ", " : "") + std::to_string(combination[i]);
        line += " (Sum: " + std::to_string(Sum(combination)) + ")";
        platform::Log::Info(line);
    }
}

#endif  // CARDGAME_DEVELOPER
