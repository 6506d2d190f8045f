/*
 * Reads a render texture back by making it the active target for one ReadPixels call; the overload
 * without a format only chooses one and passes it on.
 */
#include "framework/bakers/render_texture_to_texture2d.h"

#include "platform/log.h"

using platform::render::ReadableTexture;
using platform::render::RenderTexture;
using platform::render::RenderTextureFormat;
using platform::render::TextureFormat;

ReadableTexture RenderTextureToTexture2D::Convert(RenderTexture& rt) {
    TextureFormat format = TextureFormat::ARGB32;
    switch (rt.format()) {
        case RenderTextureFormat::ARGB32: format = TextureFormat::ARGB32; break;
        // The bakers' textures take this case, so their 16-bit floats, negative coordinates
        // included, are not squeezed into 8-bit channels.
        case RenderTextureFormat::ARGBHalf: format = TextureFormat::RGBAHalf; break;
        case RenderTextureFormat::ARGBFloat: format = TextureFormat::RGBAFloat; break;
        case RenderTextureFormat::ARGBInt: format = TextureFormat::RGBA32; break;
        default: platform::Log::Warning("Unsuported RenderTextureFormat."); break;
    }
    return Convert(rt, format);
}

ReadableTexture RenderTextureToTexture2D::Convert(RenderTexture& rt, TextureFormat format) {
    ReadableTexture texture(rt.width(), rt.height(), format, false);
    RenderTexture::setActive(&rt);
    texture.ReadPixels(platform::Rect(0, 0, static_cast<float>(rt.width()), static_cast<float>(rt.height())), 0, 0);
    // The earlier active target is not restored, so a caller that had one set must set it again.
    RenderTexture::setActive(nullptr);
    return texture;
}
