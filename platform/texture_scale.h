#pragma once
// ScaleTexture: a picture resized smoothly, for pictures made once and kept (emoji glyphs fitted
// to an icon, a portrait to its backdrop). Shrinking averages the covered pixels (no grain even at
// a sixth of the size); growing interpolates linearly. Colours are weighted by their alpha, so
// transparent ground never darkens an edge.
//
//     Texture icon = ScaleTexture(glyph, 48, 48);

#include "platform/texture.h"

namespace platform {

// `source` resized to width x height (sizes below 1 count as 1); an empty source gives an empty
// texture of that size.
Texture ScaleTexture(const Texture& source, int width, int height);

}  // namespace platform
