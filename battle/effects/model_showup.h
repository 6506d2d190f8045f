// ModelShowup: the model shown when an Ultimate card enters the board, created as a child of the
// card from the class's show-up template. Init turns the opponent's model about its forward axis
// (the opponent's cards face the other way) and scales it up.
#pragma once

#include "platform/component.h"

class ModelShowup : public platform::Component {
public:
    float _scaleUp = 1.5f;

    // For the opponent (isPlayer false) the local rotation becomes Euler (0, 0, 180); then the local
    // scale becomes _scaleUp on every axis.
    void Init(bool isPlayer);
};
