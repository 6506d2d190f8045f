// Sprite2: two pictures for an on/off or front/back pair (the card frames by rarity, tab buttons).
#pragma once

#include <memory>

#include "platform/ui/sprite.h"

struct Sprite2 {
    std::shared_ptr<const platform::ui::Sprite> Sprite_1;
    std::shared_ptr<const platform::ui::Sprite> Sprite_2;
};
