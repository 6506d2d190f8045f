/*
 * Splits small textures whose pixels hold their own coordinates, x in red and y in green, so that
 * a pixel read from a part tells where it came from.
 */
#include "framework/utils/texture_utils.h"

#include <gtest/gtest.h>

namespace {

using platform::Color32;
using platform::Texture;

TEST(TextureUtilsTest, SplitsIntoQuartersFromTheLowerLeftAndDropsAnOddEdge) {
    Texture source(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            source.SetPixel(x, y, Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    std::vector<Texture> parts = TextureUtils::SplitTexture(source);
    ASSERT_EQ(parts.size(), 4u);
    // Parts run along the lower row first, then the upper. Integer halves make each part 5 / 2 = 2
    // wide and 3 / 2 = 1 high, so column 4 and row 2 of the source land in no part.
    const int origins[4][2] = {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i].Width(), 2);
        EXPECT_EQ(parts[i].Height(), 1);
        EXPECT_EQ(parts[i].GetPixel(0, 0).r, origins[i][0]);
        EXPECT_EQ(parts[i].GetPixel(1, 0).r, origins[i][0] + 1);
        EXPECT_EQ(parts[i].GetPixel(0, 0).g, origins[i][1]);
    }
    // A 1 x 1 source has no whole quarter: four empty textures.
    for (const Texture& part : TextureUtils::SplitTexture(Texture(1, 1))) EXPECT_TRUE(part.Empty());
}

}  // namespace
