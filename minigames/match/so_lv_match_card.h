// SO_LvData_MatchCard and SO_LvDiff_MatchCard: two empty scene components left beside the match
// game, which takes its levels from the combine table; nothing reads them.
#pragma once

#include "platform/component.h"

class SO_LvData_MatchCard : public platform::Component {
public:
    void Start() override {}
    void Update() override {}
};

class SO_LvDiff_MatchCard : public platform::Component {
public:
    void Start() override {}
    void Update() override {}
};
