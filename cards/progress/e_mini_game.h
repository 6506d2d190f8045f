// EMiniGame: the mini-games. Their value names also form stored keys and quest task keys
// ("task_progress_4_" + the name in lower case), so names and numbers are fixed; the names come
// from Tolm::Utils::EnumUtils::GetName.
#pragma once

#include <cstdint>

#include "framework/utils/enum_utils.h"

enum class EMiniGame : int32_t {
    CardEvolution = 0,
    MatchPair = 1,
    SortPuzzle = 2,
    JigsawPuzzles = 3,
    MatchPuzzle = 4,
    TileMatch = 5,
};

template <>
struct Tolm::Utils::EnumNames<EMiniGame> {
    static constexpr std::pair<EMiniGame, std::string_view> entries[] = {
        {EMiniGame::CardEvolution, "CardEvolution"}, {EMiniGame::MatchPair, "MatchPair"},
        {EMiniGame::SortPuzzle, "SortPuzzle"},       {EMiniGame::JigsawPuzzles, "JigsawPuzzles"},
        {EMiniGame::MatchPuzzle, "MatchPuzzle"},     {EMiniGame::TileMatch, "TileMatch"}};
};
