/*
 * Hooks drawing into the engine's Render phase: the constructor registers RenderFrame, which has
 * BuildFrame refill the reused frame_ and hands that list to the attached backend. BuildFrame lets
 * the world pass add its quads first and then walks the canvases with DrawVisitor, so the UI comes
 * later in the list than the world.
 */
#include "platform/render/renderer.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/internal/engine_service.h"
#include "platform/render/scene_world_pass.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_walker.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/graphic.h"

namespace platform::render {
namespace {

// Draws each visited graphic, clipping with the masks.
class DrawVisitor final : public ui::UiVisitor {
public:
    explicit DrawVisitor(DrawList& list) : list_(list) {}
    void Visit(const ui::UiVisit& v) override {
        if (v.alpha <= 0) return;
        if (v.clip && (v.clip->width <= 0 || v.clip->height <= 0)) return;
        // The length of the transformed unit up vector is the screen pixels per local unit: a
        // canvas scaled by 2 gives 2.
        Vector3 up = v.toScreen.MultiplyVector(Vector3::up);
        ui::UiDrawContext ctx{list_, v.toScreen, v.alpha, up.magnitude(), ui::CurrentFontMetrics()};
        v.graphic.Draw(ctx);
    }
    void PushClip(const Rect& clip) override { list_.PushClip(clip); }
    void PopClip() override { list_.PopClip(); }

private:
    DrawList& list_;
};

}  // namespace

Renderer::Renderer(Engine& engine)
    : defaultWorldPass_(std::make_unique<SceneWorldPass>()), worldPass_(defaultWorldPass_.get()) {
    // The hook captures this, so the renderer must stay alive and in place while the engine can
    // run it.
    engine.AddFrameHook(FramePhase::Render, 0, [this] { RenderFrame(); });
}

Renderer& Renderer::Current() { return internal::EngineService<Renderer>::Current(); }

void Renderer::SetBackend(RenderBackend* backend) {
    backend_ = backend;
    if (backend_) Screen::SetSize(backend_->Width(), backend_->Height());
}

void Renderer::BuildFrame(DrawList& list) {
    list.Clear();
    if (worldPass_) worldPass_->Draw(list, Screen::Width(), Screen::Height());
    DrawVisitor visitor(list);
    ui::CanvasWalker::WalkAll(visitor);
}

void Renderer::RenderFrame() {
    if (!backend_) return;
    BuildFrame(frame_);
    backend_->DrawFrame(frame_, clearColor);
    ++framesDrawn_;
}

Texture Renderer::CaptureFrame() {
    // Before the first DrawFrame the backend has no picture to read back.
    if (!backend_ || framesDrawn_ == 0) return Texture(Screen::Width(), Screen::Height(), clearColor);
    return backend_->ReadFrame();
}

}  // namespace platform::render
