// Tolm::TweenSpriteTarget: what the framework's tween engine needs of a world sprite renderer: its
// colour. The platform has no world sprite renderer yet; a component that draws a coloured sprite
// derives from this so that Tweener::ColorTo can fade it. When the platform gains a sprite
// renderer, that type takes this one's place in TweenAction::sprite and ColorTo.
//
//     class CardGlow : public Tolm::TweenSpriteTarget {
//         platform::Color GetColor() const override { return color; }
//         void SetColor(platform::Color c) override { color = c; }
//     };
#pragma once

#include "platform/component.h"
#include "platform/math/color.h"

namespace Tolm {

class TweenSpriteTarget : public platform::Component {
public:
    // The sprite's tint as drawn now.
    virtual platform::Color GetColor() const = 0;
    // Tints the sprite from now on.
    virtual void SetColor(platform::Color color) = 0;

protected:
    TweenSpriteTarget() = default;
    TweenSpriteTarget(const TweenSpriteTarget& other) = default;
};

}  // namespace Tolm
