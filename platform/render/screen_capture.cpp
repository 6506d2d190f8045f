/*
 * Gives game code the current renderer's captured frame as a texture.
 */
#include "platform/render/screen_capture.h"

#include "platform/render/renderer.h"

namespace platform {

Texture ScreenCapture::CaptureScreenshotAsTexture() { return render::Renderer::Current().CaptureFrame(); }

}  // namespace platform
