// Test: a developer script for scenes: finds every choice of `cardClass` numbers of `arrayA`
// (taken in index order) whose sum reaches `cardNumber`, keeps them in `combinations` and writes
// them to the log, so a level designer can see which deals a class count allows. Nothing in the
// game calls it; a developer scene binds StartGame to a control. Developer builds only.
//
//   auto* finder = object->AddComponent<Test>();
//   finder->arrayA = {2, 7, 1, 8};  finder->cardClass = 2;  finder->cardNumber = 9;
//   finder->StartGame();   // "Elements: 2, 7 (Sum: 9)", "Elements: 2, 8 (Sum: 10)", ...
#pragma once

#if CARDGAME_DEVELOPER

#include <cstdint>
#include <vector>

#include "platform/component.h"

class Test : public platform::Component {
public:
    static constexpr const char* kInvalidCountLine =
        "Invalid number of elements (n). It must be between 1 and the length of the array.";

    std::vector<int32_t> arrayA;
    int32_t cardNumber = 0;  // the smallest sum a combination must reach
    int32_t cardClass = 0;   // how many numbers a combination takes
    std::vector<std::vector<int32_t>> combinations;

    // Runs the search over the fields and logs each combination, or why there is none.
    void StartGame();

    // Every choice of `n` entries of `array` in index order (lexicographic in the indexes) whose
    // sum is at least `inputNumber`. Sums are taken in 64 bits, so large entries cannot wrap.
    static std::vector<std::vector<int32_t>> FindCombinations(const std::vector<int32_t>& array, int32_t n,
                                                             int32_t inputNumber);
};

#endif  // CARDGAME_DEVELOPER
