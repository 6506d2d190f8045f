#pragma once
// FillTriangle: fills a triangle of one colour straight into a 32-bit surface, covering the
// pixels SDL's software renderer covers (its vertices cut to whole pixels, pixel centres inside
// by the top-left rule), row by row over the triangle's own span. SDL's fill visits every pixel
// of the triangle's bounds and, blended, fills a picture of them blended back; the side rails of
// a track seen in perspective have bounds many times their area. Internal to the SDL render
// backend, for the software renderer's own target.

#include <SDL_rect.h>

#include "platform/math/color32.h"

struct SDL_Surface;

namespace platform::sdl {

// Whether FillTriangle draws into `surface` (32 bits a pixel, 8 bits a channel).
bool CanFillTriangles(const SDL_Surface* surface);

// Fills the triangle a, b, c (pixels, y down, relative to `origin` in the surface) with `color`,
// blended over what is there unless opaque, within `clip` (surface pixels).
void FillTriangle(SDL_Surface* surface, const SDL_Rect& clip, SDL_Point origin, const SDL_FPoint& a,
                  const SDL_FPoint& b, const SDL_FPoint& c, Color32 color);

}  // namespace platform::sdl
