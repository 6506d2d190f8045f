#pragma once
// Rasterising flat shapes (render::Shape) into pixels: coverage from the signed distance to the
// rounded rectangle, so edges are smooth at any size, a vertical gradient by row, the border
// blended in across one pixel, and a soft edge for shadows. Backends draw the result as a picture;
// the CPU work is done once per look and size.

#include <cstdint>
#include <vector>

#include "platform/math/color32.h"
#include "platform/render/draw_list.h"

namespace platform::render {

// A pixel rectangle in screen pixels (x right, y up; x, y its lower-left pixel).
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The shape snapped to whole pixels: its rectangle's edges rounded to the nearest pixel, so a
// look drawn at the same size anywhere rasterises the same.
Shape SnapToPixels(const Shape& shape);
// The pixels a (snapped) shape touches: its rectangle grown by its soft edge.
PixelBox ShapeBounds(const Shape& shape);
// The shape's pixels over `box`, rows from the top, straight (not premultiplied) alpha. The
// shape's opacity is not applied (backends fade the picture when drawing it).
std::vector<Color32> RasterShape(const Shape& shape, const PixelBox& box);
// What identifies the raster of a snapped shape: its size and look, not its place.
std::uint64_t ShapeLookKey(const Shape& shape);

// A part of a shape's raster (pixels from its top-left) and whether every pixel in it is opaque.
struct RasterPiece {
    int x = 0, y = 0, w = 0, h = 0;
    bool opaque = false;
    friend bool operator==(const RasterPiece&, const RasterPiece&) = default;
};
// How to draw a raster with least blending: the rows that are opaque throughout are one copied
// piece, and the part of a cutout that is clear throughout is not drawn; the rest is blended.
// `box` is the raster's place, as RasterShape was given it.
std::vector<RasterPiece> RasterPieces(const Shape& shape, const PixelBox& box, const std::vector<Color32>& pixels);

}  // namespace platform::render
