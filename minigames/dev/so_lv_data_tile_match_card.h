// SO_LvData_TileMatchCard: a placeholder scene component for the tile-match card game's level
// data (EMiniGame::TileMatch, which no loader creates); it holds nothing and does nothing. The
// layered tile-match puzzle keeps its own levels.
#pragma once

#include "platform/component.h"

class SO_LvData_TileMatchCard : public platform::Component {
public:
    void Start() override {}
    void Update() override {}
};
