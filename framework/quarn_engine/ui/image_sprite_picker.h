// QuarnEngine::Core::ImageSpritePicker: picks the picture and colour of the UI image on its object
// by an index into `frames` and `colors` (a state badge, a rarity frame).
//
//     picker->frames = {bronze, silver, gold};
//     picker->setFrameIndex(2);      // gold, and colors[2] when there is one
//     picker->setFrameIndex(true);   // frames[1]: the on picture of an on/off pair
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace QuarnEngine::Core {

class ImageSpritePicker : public platform::Component {
public:
    ImageSpritePicker() = default;
    ImageSpritePicker(const ImageSpritePicker& other) = default;

    std::vector<std::shared_ptr<const platform::ui::Sprite>> frames;
    std::vector<platform::Color> colors;
    // After a pick the image takes its sprite's native size.
    bool isPixelPerfect = false;
    platform::Ref<platform::ui::Image> cacheImage;
    platform::Ref<platform::ui::Graphic> cacheGraphic;

    // The image on this object (found and kept on first use); null when it has none.
    virtual platform::ui::Image* Image();
    // The graphic on this object (found and kept on first use); null when it has none.
    platform::ui::Graphic* Graphic();

    // frames[index] when there is one; native size when pixel-perfect; colors[index] when there
    // is one. A negative index is a caller's fault (std::out_of_range).
    void setFrameIndex(std::int32_t index);
    // frames[1] for true, frames[0] for false, when that frame exists; native size when
    // pixel-perfect; the colour is left alone.
    void setFrameIndex(bool on);
    // The image shows frames[index] (std::out_of_range past the frames).
    virtual void ChangeImageSprite(std::int32_t index);

    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(cacheImage);
        map.Remap(cacheGraphic);
    }

private:
    void FitNativeSize();
};

}  // namespace QuarnEngine::Core
