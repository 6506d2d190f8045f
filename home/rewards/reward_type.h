// RewardType lives in cards/ so that the battle's reward track shares it; the home shell's files
// include it from here.
#pragma once

#include "cards/progress/reward_type.h"
