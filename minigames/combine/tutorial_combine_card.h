// TutorialCombineCard: the combine game's tutorial hand; a Tutorial with nothing of its own.
#pragma once

#include "framework/tutorial/tutorial.h"

class TutorialCombineCard : public Tutorial {
public:
    TutorialCombineCard() = default;
    TutorialCombineCard(const TutorialCombineCard& other) = default;
};
