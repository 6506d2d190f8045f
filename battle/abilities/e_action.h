// EAction: the trigger on which a card ability fires. Stored by number or name in
// data/battle/card_abilities.csv.
#pragma once

#include <cstdint>

#include "framework/utils/enum_utils.h"

enum class EAction : int32_t {
    ShowUp = 0,  // the card has landed on its board slot
    Attack = 1,  // the card attacks or counter-attacks
    Defend = 2,  // the card is attacked or counter-attacked
    Kill = 3,    // a card this one struck down has been removed
    Death = 4,   // the card's health reached 0
};

template <>
struct Tolm::Utils::EnumNames<EAction> {
    static constexpr std::pair<EAction, std::string_view> entries[] = {{EAction::ShowUp, "ShowUp"},
                                                                      {EAction::Attack, "Attack"},
                                                                      {EAction::Defend, "Defend"},
                                                                      {EAction::Kill, "Kill"},
                                                                      {EAction::Death, "Death"}};
};
