// Tolm::DecorMaterial: the few named material values the decorative effects write: texture offsets
// ("_MainTex") and float parameters (the shine position). The platform has no world material yet;
// whatever draws a decorated object reads these values. When the platform gains materials, that
// type takes this one's place in DecorRenderer, Shine and AnimatedTexture.
//
//     material.SetTextureOffset("_MainTex", {0.25f, 0});
//     platform::Vector2 o = material.GetTextureOffset("_MainTex");
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/math/vector2.h"

namespace Tolm {

class DecorMaterial {
public:
    // The offset of the named texture slot; (0, 0) when never set.
    platform::Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, platform::Vector2 offset);
    // The named float parameter; 0 when never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

private:
    std::map<std::string, platform::Vector2, std::less<>> offsets_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace Tolm
