// ELevelType: the difficulty of one row of a mini-game level table. Level tables name it in data
// by its value name ("Level_Hard") or number; Level_Tut plays on the easy difficulty.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/utils/enum_utils.h"

enum class ELevelType : int32_t {
    Level_Easy = 0,
    Level_Normal = 1,
    Level_Hard = 2,
    Level_Tut = 3,
};

template <>
struct Tolm::Utils::EnumNames<ELevelType> {
    static constexpr std::pair<ELevelType, std::string_view> entries[] = {
        {ELevelType::Level_Easy, "Level_Easy"},
        {ELevelType::Level_Normal, "Level_Normal"},
        {ELevelType::Level_Hard, "Level_Hard"},
        {ELevelType::Level_Tut, "Level_Tut"}};
};
