// StackClass: one class of a sort game and its card count: while the board is generated the cards
// of that class, afterwards the cards of it on the board, which is the run that completes it.
#pragma once

#include <cstdint>

#include "cards/catalogue/e_card_class.h"

struct StackClass {
    ECardClass eCardClass = ECardClass::Metal;
    int32_t amount = 0;

    friend bool operator==(const StackClass&, const StackClass&) = default;
};
