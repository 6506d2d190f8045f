// QuarnEngine::Ultis::Layers and small look-ups of the engine library: layer masks, cameras by
// name, and the sprite loader that has no sprites of its own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/ui/sprite.h"

namespace QuarnEngine::Ultis {

class Layers {
public:
    // Bit (layer modulo 32) of the mask.
    static bool LayerInLayerMask(int layer, std::uint32_t layerMask) {
        const int bit = ((layer % 32) + 32) % 32;
        return (layerMask >> bit) & 1u;
    }
};

class CameraExtension {
public:
    // The first enabled camera whose object is named `name`.
    static platform::Camera* getCameraByName(const std::string& name) {
        for (platform::Camera* camera : platform::Camera::AllCameras())
            if (camera && camera->Enabled() && camera->gameObject().Name() == name) return camera;
        return nullptr;
    }
};

class SpriteExtends {
public:
    // Always none: sprites come from the sprite library, not from this loader.
    static std::shared_ptr<const platform::ui::Sprite> loadSprite(const std::string& /*spite*/) { return nullptr; }
};

}  // namespace QuarnEngine::Ultis
