#pragma once
// SceneWorldPass: the renderer's default world pass. The platform has no meshes, so the scene is
// drawn as a simple visual through the main camera: every solid box or sphere collider as a
// rounded panel covering its projected bounds (tinted from its object's name, like a sprite
// placeholder), and every playing particle system as a small bright square. Farther objects are
// drawn first. Without a main camera nothing of the world is drawn.

#include "platform/render/renderer.h"

namespace platform::render {

class SceneWorldPass final : public WorldRenderPass {
public:
    void Draw(DrawList& list, int screenWidth, int screenHeight) override;
};

}  // namespace platform::render
