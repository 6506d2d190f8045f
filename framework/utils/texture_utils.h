// TextureUtils: cuts a texture into its four quarters.
//
//   std::vector<platform::Texture> parts = TextureUtils::SplitTexture(sheet);
//   // parts: lower left, lower right, upper left, upper right (rows count from the bottom)
//
// Each quarter is half the source's width and height, rounded down, so an odd last column or
// row is dropped (5 x 3 gives four 2 x 1 quarters).
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/texture.h"

class TextureUtils : public platform::Component {
public:
    static std::vector<platform::Texture> SplitTexture(const platform::Texture& sourceTexture);
};
