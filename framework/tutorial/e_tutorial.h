// ETutorial: the tutorial kinds a screen asks a tutorial hand (Tutorial) for. The values are fixed:
// hands and screens pass them as plain integers too.
#pragma once

#include <cstdint>

enum class ETutorial : std::int32_t {
    UnlockRank = 0,         // the home hub's collection button; also the kind of hands that ignore it
    UnlockGacha = 1,        // the home hub's gacha button
    GetFreePackInShop = 2,  // the home hub's shop button
    BackStore = 3,          // the store button of the battle and mini-game result screens
    BackHome = 4,           // the home button of those screens
    Spin = 5,               // the home hub's spin-wheel button
    Modify = 6,             // the deck builder
    DailyLogin = 7,         // the home hub's daily-login button
    DailyTask = 8,          // the home hub's daily-quest button
};
