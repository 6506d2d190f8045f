// WorldSprite: a sprite drawn in the battle scene (the turn timer's ring, arrows and turn marks):
// its picture, its tint and the float values of its material ("_Arc2", the ring's filled arc in
// degrees). Headless nothing is drawn; the values are kept for what draws them and for tests.
// It is a tween target of the framework's tween engine, so its tint can be faded.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/tween/tween_sprite_target.h"
#include "platform/math/color.h"
#include "platform/ui/sprite.h"

class WorldSprite : public Tolm::TweenSpriteTarget {
public:
    std::shared_ptr<const platform::ui::Sprite> sprite;
    platform::Color color{1, 1, 1, 1};

    platform::Color GetColor() const override { return color; }
    void SetColor(platform::Color c) override { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The material's float property `name` (0 until set).
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }

private:
    std::map<std::string, float> floats_;
};
