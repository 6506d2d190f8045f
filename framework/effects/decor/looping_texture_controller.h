// Tolm::LoopingTextureController: scrolls a raw UI image's texture rectangle by (_x, _y) per second
// of game time, keeping its size.
#pragma once

#include "platform/component.h"
#include "platform/ui/raw_image.h"

namespace Tolm {

class LoopingTextureController : public platform::Component {
public:
    platform::Ref<platform::ui::RawImage> _img;
    float _x = 0.0f;
    float _y = 0.0f;

    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(_img); }
};

}  // namespace Tolm
