// EtypeAttack: how a card attacks. Stored as its number in card records.
#pragma once

#include <cstdint>

#include "framework/utils/enum_utils.h"

enum class EtypeAttack : int32_t {
    Melee = 0,
    Range = 1,
};

template <>
struct Tolm::Utils::EnumNames<EtypeAttack> {
    static constexpr std::pair<EtypeAttack, std::string_view> entries[] = {{EtypeAttack::Melee, "Melee"},
                                                                          {EtypeAttack::Range, "Range"}};
};
