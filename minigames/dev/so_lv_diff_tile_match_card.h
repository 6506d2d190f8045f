// SO_LvDiff_TileMatchCard: a placeholder scene component for the tile-match card game's level
// difficulty (EMiniGame::TileMatch, which no loader creates); it holds nothing and does nothing.
#pragma once

#include "platform/component.h"

class SO_LvDiff_TileMatchCard : public platform::Component {
public:
    void Start() override {}
    void Update() override {}
};
