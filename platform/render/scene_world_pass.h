#pragma once
// SceneWorldPass: the renderer's default world pass: the scene through the main camera. Every world
// renderer (world_renderer.h) is drawn as its textured, tinted quad; an object that draws nothing
// of its own but has a solid box or sphere collider is drawn as a rounded panel covering the
// collider's projected bounds (tinted from its object's name, like a sprite placeholder), and every
// playing particle system as a small bright square. Farther things are drawn first; world
// renderers at the same depth by their sortingOrder, and those of one SortingGroup at the group's
// depth (sorting_group.h). Without a main camera nothing of the world
// is drawn.

#include "platform/render/renderer.h"

namespace platform::render {

class SceneWorldPass final : public WorldRenderPass {
public:
    void Draw(DrawList& list, int screenWidth, int screenHeight) override;
};

}  // namespace platform::render
