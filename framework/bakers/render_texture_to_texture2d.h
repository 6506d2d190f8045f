// RenderTextureToTexture2D: reads a render texture back into a readable texture of the same size.
//
//     ReadableTexture positions = RenderTextureToTexture2D::Convert(*baked.position);
#pragma once

#include "platform/component.h"
#include "platform/render/readable_texture.h"
#include "platform/render/render_texture.h"

class RenderTextureToTexture2D : public platform::Component {
public:
    // In the readable format matching `rt`'s: 8-bit ARGB stays so, four 16- or 32-bit float
    // channels stay so, four 32-bit integers become four 8-bit channels; any other format logs the
    // warning "Unsuported RenderTextureFormat." and reads as 8-bit ARGB.
    static platform::render::ReadableTexture Convert(platform::render::RenderTexture& rt);
    // In `format`, without mipmaps: `rt` becomes the active render target, its pixels are read
    // from (0, 0) over its whole size, and the active target is cleared.
    static platform::render::ReadableTexture Convert(platform::render::RenderTexture& rt, platform::render::TextureFormat format);
};
