// BattleGroup: a marker component on the battle scene object's groups; it has no fields and no
// behaviour.
#pragma once

#include "platform/component.h"

class BattleGroup : public platform::Component {};
