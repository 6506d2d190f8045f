#include "playthrough/action_policy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace playthrough {
namespace {

// Fragments of object names, lower case, with their weight; the heaviest match counts.
constexpr std::array<std::pair<std::string_view, double>, 22> kRoad{{
    {"minigame", 12}, {"mini_game", 12}, {"play", 10}, {"battle", 10}, {"fight", 10}, {"pvp", 8},
    {"pack", 8},      {"open", 8},       {"claim", 9}, {"collect", 8}, {"reward", 7}, {"next", 6},
    {"continue", 6},  {"start", 6},      {"ok", 5},    {"close", 5},   {"back", 5},   {"exit", 4},
    {"home", 3},      {"card", 4},       {"tap", 4},   {"retry", 4},
}};
// Buttons that leave the game or only cost time: still pressed now and then.
constexpr std::array<std::string_view, 4> kSide{{"rate", "privacy", "policy", "link"}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

double WeightOf(const std::string& path) {
    // The button's own name weighs most; its parents' names say which screen it is on.
    // The developer build's cheat panel is no part of a player's game: never pressed.
    if (Lower(path).find("cheat") != std::string::npos) return 0;
    const std::size_t slash = path.rfind('/');
    const std::string own = Lower(slash == std::string::npos ? path : path.substr(slash + 1));
    for (std::string_view side : kSide) {
        if (own.find(side) != std::string::npos) return 0.3;
    }
    double weight = 1;
    for (const auto& [fragment, value] : kRoad) {
        if (own.find(fragment) != std::string::npos) weight = std::max(weight, value);
    }
    return weight;
}

const Tappable* Pick(const std::vector<Tappable>& choices, const std::vector<int>& timesPressed,
                     platform::SeededRandom& random) {
    std::vector<double> weights;
    double total = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const int pressed = i < timesPressed.size() ? timesPressed[i] : 0;
        weights.push_back(WeightOf(choices[i].path) / (1.0 + pressed));
        total += weights.back();
    }
    double draw = random.NextDouble() * total;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        draw -= weights[i];
        if (weights[i] > 0 && draw < 0) return &choices[i];
    }
    for (std::size_t i = choices.size(); i-- > 0;) {
        if (weights[i] > 0) return &choices[i];
    }
    return nullptr;
}

}  // namespace playthrough
