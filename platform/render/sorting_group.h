#pragma once
// SortingGroup: makes the world renderers below an object draw as one piece: the world pass sorts
// them by the depth of the group's object (not each by its own), and inside the group by their
// sortingOrder. A card's frame, art and marks lie a little apart but must always draw in their
// own order, whatever the camera's angle.
//
//     card->AddComponent<SortingGroup>();   // the card's quads keep their order as a whole

#include "platform/component.h"

namespace platform::render {

class SortingGroup : public Component {};

}  // namespace platform::render
