#include "playthrough/action_policy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>
#include <utility>

namespace playthrough {
namespace {

// Words of object names, lower case, with their weight; the heaviest match counts. A word
// matches a whole word of the name (or its plural), or two adjacent words run together
// ("Mini-games" holds "minigame"), so "PlayerPanel" is not a play button.
constexpr std::array<std::pair<std::string_view, double>, 24> kRoad{{
    {"minigame", 12}, {"play", 10},  {"battle", 10}, {"fight", 10},   {"pvp", 8},      {"tournament", 8},
    {"pack", 8},      {"open", 8},   {"claim", 9},   {"collect", 8},  {"reward", 7},   {"next", 6},
    {"continue", 6},  {"start", 6},  {"ok", 5},      {"close", 5},    {"back", 5},     {"exit", 4},
    {"home", 3},      {"card", 4},   {"tap", 4},     {"retry", 4},    {"confirm", 4},
    {"fill", 8},  // the deck builder's auto-fill before its fight, the card box's fill-all
}};
constexpr double kWorldDrag = 9;
constexpr double kScrollDrag = 3;
// Buttons that leave the game or only cost time: still pressed now and then.
constexpr std::array<std::string_view, 4> kSide{{"rate", "privacy", "policy", "link"}};

// "Mini-games" -> mini, games, minigames; "BtnPlayX2" -> btn, play, x2, btnplay, playx2.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) {
            flush();
            continue;
        }
        const bool lowerBefore = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (std::isupper(c) && lowerBefore) flush();
        word += static_cast<char>(std::tolower(c));
    }
    flush();
    const std::size_t single = words.size();
    for (std::size_t i = 0; i + 1 < single; ++i) words.push_back(words[i] + words[i + 1]);
    return words;
}

bool Holds(const std::vector<std::string>& words, std::string_view entry) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return word == entry || (word.size() == entry.size() + 1 && word.back() == 's' && word.starts_with(entry));
    });
}

// The heaviest road word of `name`, or 0.
double RoadWeight(std::string_view name) {
    const std::vector<std::string> words = Words(name);
    double weight = 0;
    for (const auto& [entry, value] : kRoad) {
        if (Holds(words, entry)) weight = std::max(weight, value);
    }
    return weight;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

double WeightOf(const std::string& path) {
    // The developer build's cheat panel is no part of a player's game: never pressed.
    if (Lower(path).find("cheat") != std::string::npos) return 0;
    // Drags: over a scene object (tearing a pack, swiping a dealt card) they are the pack road;
    // across a scroll view they only bring other items in, so they weigh like a side button.
    if (path.starts_with("drag ")) return path.find(":world:") != std::string::npos ? kWorldDrag : kScrollDrag;
    // The button's own name weighs most; its parent's name says what it stands for when its own
    // does not ("CardEvolution/Face").
    const std::size_t slash = path.rfind('/');
    const std::string_view own = slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    const std::vector<std::string> ownWords = Words(own);
    if (std::any_of(kSide.begin(), kSide.end(), [&](std::string_view side) { return Holds(ownWords, side); }))
        return 0.3;
    if (const double weight = RoadWeight(own); weight > 0) return weight;
    if (slash != std::string::npos && slash > 0) {
        const std::size_t before = path.rfind('/', slash - 1);
        const std::string_view parent = std::string_view(path).substr(before == std::string::npos ? 0 : before + 1,
                                                                      slash - (before == std::string::npos ? 0 : before + 1));
        if (const double weight = RoadWeight(parent); weight > 0) return std::max(1.0, weight / 2);
    }
    return 1;
}

const Tappable* Pick(const std::vector<Tappable>& choices, const std::vector<int>& timesPressed,
                     platform::SeededRandom& random, const std::vector<bool>& novel, double novelWeight) {
    std::vector<double> weights;
    double total = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const int pressed = i < timesPressed.size() ? timesPressed[i] : 0;
        const double factor = i < novel.size() && novel[i] ? novelWeight : 1.0;
        weights.push_back(WeightOf(choices[i].path) * factor / (1.0 + pressed));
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
