// Playthrough: the real game (the same start-up as the cardgame program) booted in-process on a
// data folder with a seed, played for a span of game time as fast as the engine steps by tapping
// what is on screen through the real pointer path (input state, then the event system). After
// every tap it checks the invariants and stops at the first broken one.
//
//   playthrough::Options options;
//   options.seed = 7; options.dataDir = "/tmp/run"; options.gameSeconds = 1200;
//   playthrough::Summary summary = playthrough::Run(options);
//   if (!summary.failure.empty()) ...;   // "stuck on Main: HomeUI+SettingDialog for 120 s", ...
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace playthrough {

// Warning texts a summary lists when Options::listAll is off.
inline constexpr std::size_t kListedWarnings = 16;

struct Options {
    std::uint32_t seed = 1;
    std::filesystem::path dataDir;
    double gameSeconds = 1200;
    double frameSeconds = 0.2;   // fixed frame the engine is stepped with (0.2 keeps 20 minutes quick under ASan)
    double settleSeconds = 0.6;  // game time after a tap before the screen is read again
    double stuckSeconds = 120;   // the screen must change within this much game time
    // When set, rewritten (atomically) after every frame: the frame count, the stored currencies
    // with their totals spent, the collection size and the pending grant-on-close rewards as of
    // that completed frame, and what each frame that granted a pending reward added.
    std::filesystem::path progressFile;
    // Stored whole numbers set before the game starts, to start as a given player (a returning
    // player: {"CountPlayMiniGame", 3}); stored values already in the folder are overwritten.
    std::map<std::string, int> storedInts;
    bool trace = false;  // each screen entered, with what can and cannot be tapped, to stderr
    // When set, each screen, once it has been up 1.5 s, is drawn offscreen (540 x 960, one extra
    // 1/60 s frame) and written there as NN-<screen>.png, once, to look at what a player meets.
    std::filesystem::path shotsDir;
    // When set, called after every completed frame with the game seconds played so far (long
    // runs sample their memory by it).
    std::function<void(double gameSeconds)> afterFrame;
    bool distinctWarnings = false;  // keep each warning text once (long runs repeat the same ones)
    // Off: the summary lists no button by path and at most kListedWarnings warning texts (the
    // others only counted), so that a long run that measures its own memory does not measure a
    // summary growing with each new path or text; what the driver must remember takes its room
    // up front.
    bool listAll = true;
    // A button, drag or scene object not yet done in the run weighs this many times more: above 1
    // the player tries what is new sooner, so every screen shows early in the run (long runs that
    // compare their first hour with later ones use it).
    double novelWeight = 1;
};

struct Summary {
    std::uint32_t seed = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t frames = 0;
    std::map<std::string, int> screensVisited;  // screen name -> times entered
    std::map<std::string, int> buttonsPressed;  // button path -> presses
    int presses = 0;
    int battlesFought = 0;
    int battlesWon = 0;
    int packsOpened = 0;
    int cardsGained = 0;
    std::map<std::string, int> miniGamesPlayed;  // game -> plays (its seconds played grew)
    int rewardsClaimed = 0;
    int adsShown = 0;
    std::vector<std::string> errors;    // error and exception lines logged
    std::vector<std::string> warnings;  // warning lines logged (reported, not failures)
    int warningsNotListed = 0;          // beyond kListedWarnings, when Options::listAll is off
    std::string failure;                // the first broken invariant, empty when none

    nlohmann::json ToJson() const;
};

Summary Run(const Options& options);

}  // namespace playthrough
