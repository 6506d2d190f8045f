#pragma once
// Checks that a gallery picture shows something: enough distinct colours (not a blank or
// single-colour screen) and text that really drew (the picture differs from one drawn without
// a font).

#include <cstddef>
#include <string>

#include "platform/texture.h"

namespace gallery {

// Distinct RGB colours in the picture.
std::size_t DistinctColors(const platform::Texture& picture);
// Pixels whose colour differs between two pictures of the same size.
std::size_t DifferingPixels(const platform::Texture& a, const platform::Texture& b);

struct PictureVerdict {
    bool ok = true;
    std::string problem;  // why not, for the report
};

inline constexpr std::size_t kMinDistinctColors = 30;
// A page with text must differ from its text-free drawing by at least this many pixels.
inline constexpr std::size_t kMinTextPixels = 200;

PictureVerdict Judge(const platform::Texture& picture, const platform::Texture* withoutText, std::size_t glyphsDrawn);

}  // namespace gallery
