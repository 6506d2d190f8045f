// DataWheelSpin: what a Tolm::WheelSpin shows: its items in order around the wheel and the piece
// copied once per item. Scene data.
#pragma once

#include <string>
#include <vector>

#include "platform/game_object.h"

namespace Tolm {

struct DataWheelSpin {
    std::vector<std::string> wheelItems;
    // One wheel piece; the first text label in it shows the item.
    platform::Ref<platform::GameObject> pieceTemplate;
};

}  // namespace Tolm
