// TimeLine: the show-card timelines of one card class in the ability asset: one template address
// per Ultimate card of the class, in the order of DamageRule::GetIndexCardInClass.
#pragma once

#include <string>
#include <vector>

struct TimeLine {
    std::vector<std::string> showCardActions;
};
