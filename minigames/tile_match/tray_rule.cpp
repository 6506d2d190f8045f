/*
 * Keeps the tray as a left-to-right vector and decides placement, scoring and booster effects on
 * it. Place records in indexUndo and isUndo where the last card went, and a triple, a remove or an
 * undo withdraws the chance to take it back. Scoring is a separate step, so the caller runs
 * ScoreTriple after a Triple.
 */
#include "minigames/tile_match/tray_rule.h"

#include <algorithm>

namespace Game {

TrayRule::Placed TrayRule::Place(TrayCard card) {
    Placed placed;
    isUndo = true;
    if (tray.empty()) {
        indexUndo = 0;
        tray.push_back(card);
        return placed;
    }
    int last = -1;
    // Searching from the right finds the last card of the face, and inserting just after it keeps
    // equal faces adjacent.
    for (int i = static_cast<int>(tray.size()) - 1; i >= 0; --i) {
        if (tray[static_cast<size_t>(i)].face == card.face) {
            last = i;
            break;
        }
    }
    if (last < 0) {
        tray.push_back(card);
        indexUndo = static_cast<int>(tray.size()) - 1;
        placed.index = indexUndo;
        return placed;
    }
    tray.insert(tray.begin() + last + 1, card);
    indexUndo = last + 1;
    placed.index = last + 1;
    const auto same =
        std::count_if(tray.begin(), tray.end(), [&](const TrayCard& c) { return c.face == card.face; });
    if (same >= 3) {
        isUndo = false;
        placed.kind = Placement::Triple;
        // The new card is at last + 1 and its partners at last - 1 and last: with last = 3, places
        // 2, 3 and 4 go.
        placed.triple.assign(tray.begin() + last - 1, tray.begin() + last + 2);
        tray.erase(tray.begin() + last - 1, tray.begin() + last + 2);
        return placed;
    }
    // The size already counts the new card: with five cards now, last = 3 gives End and last = 2
    // gives Middle.
    placed.kind = last + 1 == static_cast<int>(tray.size()) - 1 ? Placement::End : Placement::Middle;
    return placed;
}

void TrayRule::ScoreTriple() {
    score += 3 * comboPlus;
    if (comboPlus == 1) {
        ++x2;
    } else if (comboPlus == 2) {
        ++x3;
    } else {
        ++x4;
    }
    comboPlus = std::min(comboPlus + 1, kMaxCombo);
}

bool TrayRule::MayUse(Booster booster) const {
    const size_t b = Index(booster);
    switch (levelType) {
        case ELevelType::Level_Normal:
            return adventureBooster[b] > 0;
        case ELevelType::Level_Hard:
            // Consume counts up for this level kind, so a granted 1 becomes 2 after use and no
            // longer passes.
            return rankBooster[b] == 1;
        default:
            return true;
    }
}

void TrayRule::Consume(Booster booster) {
    const size_t b = Index(booster);
    if (levelType == ELevelType::Level_Normal) {
        --adventureBooster[b];
    } else if (levelType == ELevelType::Level_Hard) {
        ++rankBooster[b];
    }
}

void TrayRule::Claim(Booster booster) {
    if (booster == Booster::slot) return;
    ++(levelType == ELevelType::Level_Hard ? rankBooster : adventureBooster)[Index(booster)];
}

bool TrayRule::AddSlot() {
    if (maxCardOnBar >= kTraySlots) return false;
    ++type3;
    ++maxCardOnBar;
    return true;
}

TrayRule::Removed TrayRule::Remove() {
    Removed removed;
    isUndo = false;
    if (tray.empty()) return removed;
    ++type0;
    int first = 0;
    if (levelType != ELevelType::Level_Hard) {
        first = indexRemove;
        indexRemove = indexRemove == 0 ? 3 : 0;
    }
    const size_t count = std::min<size_t>(3, tray.size());
    for (size_t k = 0; k < count; ++k) {
        removed.cards.push_back(tray[k]);
        removed.spots.push_back(first + static_cast<int>(k));
    }
    tray.erase(tray.begin(), tray.begin() + static_cast<std::ptrdiff_t>(count));
    return removed;
}

bool TrayRule::Undo(TrayCard& card) {
    // A refused undo leaves card, the tray and the use count untouched.
    if (tray.empty() || !isUndo || indexUndo < 0 || indexUndo >= static_cast<int>(tray.size())) return false;
    ++type1;
    card = tray[static_cast<size_t>(indexUndo)];
    tray.erase(tray.begin() + indexUndo);
    isUndo = false;
    return true;
}

}  // namespace Game
