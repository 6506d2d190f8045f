// GachaCases: the recruit's six rate cases and their live state. A set of three cards picks its
// case by its rarity mix; each recruit rolls one entry of the case's live list, removes it and
// spreads its share evenly over the entries left, so a rarity that came up is less likely until
// the list is used up and the base table returns. The live lists are shared by every set of the
// same mix and kept in stored settings ("GachaSave_Case_" + n, JSON of GachaCaseSaveData; absent
// = the full base table), written with an explicit save after every roll.
//
//   GachaCases cases;
//   cases.InitGachaCases();                                        // every case from storage
//   int n = GachaCases::FindCaseIndexByRarityList({Rare, Unique, Epic});   // 3
//   std::optional<ECardRarity> got = cases.RollAndSplit(n, rules);  // rules: the rules stream
//
// The picking itself is the plain function Pick (a roll in [0, 100] against the running sum).
// A stored case that cannot be read, or holds an entry outside the rarities or with a share that
// is negative or not finite, is dropped with a warning and the base table used. Main thread only.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cards/catalogue/e_card_rarity.h"
#include "home/gacha/gacha_reward_rate.h"
#include "platform/random.h"

class GachaCases {
public:
    using Entries = std::vector<GachaRewardRate>;
    static constexpr int kCaseCount = 6;

    // Case number (1..6) -> base entries, in table order.
    static const std::map<int, Entries>& BaseGachaCases();
    // The first base case whose rarities, sorted, equal the given ones sorted; -1 when none.
    static int FindCaseIndexByRarityList(std::vector<ECardRarity> rarities);
    // The entry a roll in [0, 100] picks: the first at which the roll is at most the running sum
    // of percentages, else the last. An empty list is a programming fault (std::invalid_argument).
    static std::size_t Pick(const Entries& entries, float roll);
    // Removes entry `picked` and adds its share / (entries left) to each entry left; gives its rarity.
    static ECardRarity Split(Entries& entries, std::size_t picked);
    static std::string SaveKey(int caseNumber);

    // Rebuilds the live state: each case from its stored list when present, else the base.
    void InitGachaCases();
    // The live entries of a case; none for a number without a table.
    const Entries* Active(int caseNumber) const;
    // Rolls case `caseNumber` with `rules` (an empty list is refilled from the base first), removes
    // and spreads the picked entry, stores the case; none for a number without a table.
    std::optional<ECardRarity> RollAndSplit(int caseNumber, platform::Random& rules);
    // The same with the roll given (the rules' value in [0, 100]).
    std::optional<ECardRarity> RollAndSplitWith(int caseNumber, float roll);

    void ResetCase(int caseNumber);
    void LoadCaseState(int caseNumber);
    // A non-empty list is stored and the settings saved at once; an empty one deletes the key.
    void SaveCaseState(int caseNumber);

private:
    std::map<int, Entries> activeGachaCases_;
};
