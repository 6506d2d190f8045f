#pragma once
// Renderer: draws the frame, once per engine frame, in the Render phase: first the world through
// the world pass (scene objects seen by the main camera), then every canvas in sort order.
//
// Headless (no backend attached) nothing is built or drawn. The window and the screenshot attach
// a backend; tests build a frame's DrawList directly with BuildFrame. The world pass is an
// interface so that the camera and scene drawing can join without the renderer knowing them.
//
//     Renderer& r = Renderer::Current();
//     r.SetBackend(&backend);          // the caller keeps it alive while attached
//     engine.Step(dt);                 // draws
//     Texture shot = r.CaptureFrame(); // the frame just drawn

#include <cstdint>
#include <memory>

#include "platform/math/color32.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_backend.h"
#include "platform/texture.h"

namespace platform {
class Engine;
}

namespace platform::render {

// Draws the scene's objects (through the main camera) into the frame, under the UI.
class WorldRenderPass {
public:
    virtual ~WorldRenderPass() = default;
    virtual void Draw(DrawList& list, int screenWidth, int screenHeight) = 0;
};

class Renderer {
public:
    explicit Renderer(Engine& engine);
    static Renderer& Current();

    // Attaches a backend (not owned; nullptr detaches). The screen takes the backend's size.
    void SetBackend(RenderBackend* backend);
    RenderBackend* Backend() const { return backend_; }
    // Attaches the world pass (not owned; nullptr: no world drawing). The default draws colliders
    // and playing particle systems through the main camera (SceneWorldPass).
    void SetWorldPass(WorldRenderPass* pass) { worldPass_ = pass; }
    // Background of every frame.
    Color32 clearColor{24, 26, 33, 255};

    // Fills `list` with the frame as it stands: world pass, then canvases.
    void BuildFrame(DrawList& list);
    // The Render-phase step: builds the frame and has the backend draw it. Without a backend it
    // does nothing.
    void RenderFrame();
    // The list drawn last.
    const DrawList& LastFrame() const { return frame_; }
    std::uint64_t FramesDrawn() const { return framesDrawn_; }
    // Pixels of the last frame drawn; a screen-sized frame of the clear colour without a backend.
    Texture CaptureFrame();

private:
    RenderBackend* backend_ = nullptr;
    std::unique_ptr<WorldRenderPass> defaultWorldPass_;
    WorldRenderPass* worldPass_ = nullptr;
    DrawList frame_;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace platform::render
