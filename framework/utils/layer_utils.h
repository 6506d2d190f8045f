// Tolm::Utils::LayerUtils: a draw order from height, so lower objects draw in front.
//
//   renderer.sortingOrder = LayerUtils::GetSortingOrder(transform.Position(), 0);   // y 2.5 -> 4997
#pragma once

#include "platform/math/vector3.h"

namespace Tolm::Utils {

class LayerUtils {
public:
    static constexpr int sortingOrderDefault = 5000;

    // offset + (baseSortingOrder - position.y), truncated toward zero.
    static int GetSortingOrder(platform::Vector3 position, int offset, int baseSortingOrder = sortingOrderDefault) {
        return offset + static_cast<int>(static_cast<float>(baseSortingOrder) - position.y);
    }
};

}  // namespace Tolm::Utils
