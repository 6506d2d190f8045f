// CardPointer: the whole-screen pointer as the pack opening reads it (the tear of a pack, the swipe
// of a revealed card): the mouse, or else the first finger on the screen. Positions are screen
// pixels from the lower-left corner. Main thread only.
#pragma once

#include "platform/math/vector2.h"

namespace cards_internal {

class CardPointer {
public:
    // Went down this frame.
    static bool Down();
    // Is down.
    static bool Held();
    // Came up this frame.
    static bool Up();
    static platform::Vector2 Position();
};

}  // namespace cards_internal
