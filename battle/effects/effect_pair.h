// EffectPair: the two ability effects of one card class (Effect_1, e.g. the shield, and Effect_2),
// as template addresses; empty means none.
#pragma once

#include <string>

struct EffectPair {
    std::string Effect_1;
    std::string Effect_2;

    friend bool operator==(const EffectPair&, const EffectPair&) = default;
};
