// The playthrough's choice of what to tap: a weighted draw that favours the main road (mini-games,
// battles, packs, claims, then close/back out of popups) over the rest, judged by the button's
// path of object names, so screens added later are weighed without being listed here.
#pragma once

#include <string>
#include <vector>

#include "platform/seeded_random.h"
#include "playthrough/screen_scan.h"

namespace playthrough {

// The weight of a button, scroll drag or scene object by its path (screen_scan.h): 0 for what a
// player's build does not have (the cheat panel), else above 0, so everything stays reachable.
double WeightOf(const std::string& path);

// One of `choices` drawn by weight (null when none weighs anything); a button pressed often on this screen weighs
// less, so a screen whose main button does nothing visible cannot hold the run. A choice marked in `novel`
// (never done before in the run) weighs `novelWeight` times more.
const Tappable* Pick(const std::vector<Tappable>& choices, const std::vector<int>& timesPressed,
                     platform::SeededRandom& random, const std::vector<bool>& novel = {}, double novelWeight = 1);

}  // namespace playthrough
