// ECardClass: the twelve card classes. The value names (not the display names of
// CardDataSO::GetClassName) name the icon folders of the cards, so they are spelled as stored,
// "Fushion" included (Tolm::Utils::EnumUtils::GetName).
#pragma once

#include <cstdint>

#include "framework/utils/enum_utils.h"

enum class ECardClass : int32_t {
    Metal = 0,
    Water = 1,
    Wood = 2,
    Fire = 3,
    Earth = 4,
    Neutral = 5,
    Electro = 6,
    Water2 = 7,
    Natural = 8,
    Fushion = 9,
    Earth2 = 10,
    Dark = 11,
};

// Number of classes; valid values are 0 .. kCardClassCount - 1.
inline constexpr int32_t kCardClassCount = 12;

template <>
struct Tolm::Utils::EnumNames<ECardClass> {
    static constexpr std::pair<ECardClass, std::string_view> entries[] = {
        {ECardClass::Metal, "Metal"},     {ECardClass::Water, "Water"},     {ECardClass::Wood, "Wood"},
        {ECardClass::Fire, "Fire"},       {ECardClass::Earth, "Earth"},     {ECardClass::Neutral, "Neutral"},
        {ECardClass::Electro, "Electro"}, {ECardClass::Water2, "Water2"},   {ECardClass::Natural, "Natural"},
        {ECardClass::Fushion, "Fushion"}, {ECardClass::Earth2, "Earth2"}, {ECardClass::Dark, "Dark"}};
};
