#include "platform/sdl/render_session.h"

#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/sprite.h"

namespace platform::sdl {

RenderSession::RenderSession(SDL_Renderer* renderer, int width, int height, const RenderOptions& options) {
    font_ = SdlFont::Open(options.fontPath, &fontError_);
    if (font_) ui::SetFontMetrics(std::make_shared<SdlFontMetrics>(font_));
    if (!options.spritesDirectory.empty()) ui::SpriteLibrary::SetDirectory(options.spritesDirectory);
    backend_ = std::make_unique<SdlRenderBackend>(renderer, width, height, font_);
    render::Renderer::Current().SetBackend(backend_.get());
}

RenderSession::~RenderSession() {
    if (Engine::CurrentOrNull()) render::Renderer::Current().SetBackend(nullptr);
    if (font_) ui::SetFontMetrics(nullptr);
}

void RenderSession::SetViewport(int x, int y, int width, int height) {
    backend_->SetViewport(x, y, width, height);
    Screen::SetSize(backend_->Width(), backend_->Height());
}

}  // namespace platform::sdl
