#include "platform/sdl/render_session.h"

#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/sprite.h"

namespace platform::sdl {

RenderSession::RenderSession(SDL_Renderer* renderer, int width, int height, const RenderOptions& options,
                             SDL_Surface* target) {
    font_ = SdlFont::Open(options.fontPath, &fontError_);
    // The emoji font installed for pictures (InstallEmojiPictures) serves text as well; without one
    // the session opens and installs its own for as long as it lasts.
    emoji_ = std::dynamic_pointer_cast<SdlEmojiFont>(ui::SpriteLibrary::GetEmojiRasterizer());
    if (!emoji_ && !options.emojiFontPath.empty()) {
        emoji_ = SdlEmojiFont::Open(options.emojiFontPath, &emojiFontError_);
        installedEmoji_ = emoji_ != nullptr;
    }
    if (font_ && emoji_) font_->SetEmojiFont(emoji_);
    if (font_) ui::SetFontMetrics(std::make_shared<SdlFontMetrics>(font_));
    if (!options.spritesDirectory.empty()) ui::SpriteLibrary::SetDirectory(options.spritesDirectory);
    // A rasteriser installed before (the SDL font or another) keeps drawing the pictures.
    installedEmoji_ = installedEmoji_ && !ui::SpriteLibrary::GetEmojiRasterizer();
    if (installedEmoji_) ui::SpriteLibrary::SetEmojiRasterizer(emoji_);
    backend_ = std::make_unique<SdlRenderBackend>(renderer, width, height, font_, target);
    render::Renderer::Current().SetBackend(backend_.get());
}

RenderSession::~RenderSession() {
    if (Engine::CurrentOrNull()) {
        render::Renderer::Current().SetBackend(nullptr);
        // Pictures made while drawing stay with whoever holds them; new ones are placeholders again.
        if (installedEmoji_ && ui::SpriteLibrary::GetEmojiRasterizer() == emoji_)
            ui::SpriteLibrary::SetEmojiRasterizer(nullptr);
    }
    if (font_) ui::SetFontMetrics(nullptr);
}

void RenderSession::SetViewport(int x, int y, int width, int height) {
    backend_->SetViewport(x, y, width, height);
    Screen::SetSize(backend_->Width(), backend_->Height());
}

}  // namespace platform::sdl
