// The card view base lives with the card screens (cards/world/card.h), which derive their pack card
// from it; the battle keeps including it by this name.
#pragma once

#include "cards/world/card.h"
