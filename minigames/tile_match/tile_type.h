// Game::Type: the nine faces of the tile-match puzzle's cards, and Game::Booster: its four
// boosters. A booster's value is also its index into the controller's booster arrays and
// animation names.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "framework/utils/enum_utils.h"

namespace Game {

enum class Type { a = 0, b = 1, c = 2, d = 3, e = 4, f = 5, g = 6, h = 7, i = 8 };
inline constexpr std::size_t kTypeCount = 9;

enum class Booster { slot = 0, remove = 1, undo = 2, shuffle = 3 };
inline constexpr std::size_t kBoosterCount = 4;
inline constexpr std::array<Booster, kBoosterCount> kBoosters{Booster::slot, Booster::remove, Booster::undo,
                                                              Booster::shuffle};

inline constexpr std::size_t Index(Booster booster) { return static_cast<std::size_t>(booster); }

}  // namespace Game

template <>
struct Tolm::Utils::EnumNames<Game::Type> {
    static constexpr std::pair<Game::Type, std::string_view> entries[] = {
        {Game::Type::a, "a"}, {Game::Type::b, "b"}, {Game::Type::c, "c"},
        {Game::Type::d, "d"}, {Game::Type::e, "e"}, {Game::Type::f, "f"},
        {Game::Type::g, "g"}, {Game::Type::h, "h"}, {Game::Type::i, "i"}};
};

template <>
struct Tolm::Utils::EnumNames<Game::Booster> {
    static constexpr std::pair<Game::Booster, std::string_view> entries[] = {
        {Game::Booster::slot, "slot"},
        {Game::Booster::remove, "remove"},
        {Game::Booster::undo, "undo"},
        {Game::Booster::shuffle, "shuffle"}};
};
