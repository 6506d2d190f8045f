/*
 * Compares stored counts with fixed or table thresholds, and builds the tournament toasts from the
 * same constants, so text and rule change together.
 */
#include "minigames/hub_unlock_rule.h"

namespace HubUnlockRule {

bool IsGameUnlocked(EMiniGame game, int32_t plays, int32_t scorePvp, const std::vector<int32_t>& miniGameUnlock) {
    switch (game) {
        case EMiniGame::MatchPuzzle: return scorePvp >= MatchPuzzleScore;
        case EMiniGame::SortPuzzle: return scorePvp >= SortPuzzleScore;
        case EMiniGame::MatchPair: return scorePvp >= MatchPairScore;
        case EMiniGame::CardEvolution:
        case EMiniGame::JigsawPuzzles: {
            const auto index = static_cast<size_t>(game);
            // The size test must come first: a game whose index lies past the table's end stays
            // locked instead of reading outside it.
            return index < miniGameUnlock.size() && plays >= miniGameUnlock[index];
        }
        default: return false;
    }
}

bool IsPvpUnlocked(int32_t plays) { return plays >= PvpUnlockPlays; }

std::string PvpLockedToast() {
    // A value of 1 reads "once"; 3 would read "3 times".
    const std::string times = PvpUnlockPlays == 1 ? "once" : std::to_string(PvpUnlockPlays) + " times";
    return "You need to play the mini game " + times + " to unlock PVP mode! ";
}

std::string PvpCardsToast() { return "You need have " + std::to_string(PvpCardsNeeded) + " cards to play PVP mode! "; }

}  // namespace HubUnlockRule
