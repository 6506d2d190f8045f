#pragma once
// SdkImageUtils: fitting and resizing pictures (the download manager shrinks icons with it).
//
//   auto icon = SdkImageUtils::ResizeTextureMaxSize(decoded, 128, 128, /*isDivisibleBy4=*/true);
//
// Fitting only ever shrinks: a picture inside the box keeps its size. With isDivisibleBy4 each side
// is then raised to the next multiple of 4 (1000 x 500 into 250 x 250 gives 250 x 125, and
// 252 x 128 with it). When the size does not change the same picture object comes back.

#include <memory>

#include "platform/texture.h"

class SdkImageUtils {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // Fits `source` into maxWidth x maxHeight (no fitting unless both are above 0), then
    // ResizeTexture. `source` must be a picture.
    static std::shared_ptr<platform::Texture> ResizeTextureMaxSize(std::shared_ptr<platform::Texture> source,
                                                                   int maxWidth, int maxHeight, bool isDivisibleBy4);
    // `source` scaled (bilinear) to width x height, each raised to a multiple of 4 when asked;
    // `source` itself when that is its size. The source is left alone.
    static std::shared_ptr<platform::Texture> ResizeTexture(std::shared_ptr<platform::Texture> source, int width,
                                                            int height, bool isDivisibleBy4);
    // The fitted size of a sourceWidth x sourceHeight picture; a width or height of 0 or less
    // stands for the source's.
    static Size GetNewSize(int sourceWidth, int sourceHeight, int width, int height, int maxWidth, int maxHeight);
    // `size` when it is a multiple of 4, else the next multiple up.
    static int GetDivisibleBy4(int size);
};
