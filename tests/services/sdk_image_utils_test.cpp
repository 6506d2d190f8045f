// Fitting pictures into a box and the multiple-of-4 rule.

#include "services/utils/sdk_image_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SdkImageUtilsTest, FitsIntoTheBoxAndRaisesSidesToMultiplesOfFour) {
    struct Case {
        int w, h, maxW, maxH;
        bool by4;
        int wantW, wantH;
        bool same;  // the source object comes back
    } cases[] = {
        {1000, 500, 256, 256, false, 256, 128, false},
        {1000, 500, 250, 250, false, 250, 125, false},
        {1000, 500, 250, 250, true, 252, 128, false},
        {100, 60, 256, 256, false, 100, 60, true},  // never enlarged
        {100, 60, 256, 256, true, 100, 60, true},   // already multiples of 4
        {101, 60, 256, 256, true, 104, 60, false},
        {1000, 500, 0, 256, false, 1000, 500, true},  // a side of 0: no fitting
        {1000, 502, 0, 256, true, 1000, 504, false},  // ... only the rounding
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " into " + std::to_string(c.maxW) + "x" +
                     std::to_string(c.maxH) + (c.by4 ? " by4" : ""));
        auto source = std::make_shared<platform::Texture>(c.w, c.h, platform::Color32{10, 20, 30, 255});
        auto result = SdkImageUtils::ResizeTextureMaxSize(source, c.maxW, c.maxH, c.by4);
        EXPECT_EQ(result->Width(), c.wantW);
        EXPECT_EQ(result->Height(), c.wantH);
        EXPECT_EQ(result == source, c.same);
        EXPECT_EQ(source->Width(), c.w);  // the source is left alone
        EXPECT_EQ(result->GetPixel(c.wantW / 2, c.wantH / 2), (platform::Color32{10, 20, 30, 255}));
    }
    auto size = SdkImageUtils::GetNewSize(1000, 500, 0, 0, 256, 256);
    EXPECT_EQ(size.width, 256);
    EXPECT_EQ(size.height, 128);
    EXPECT_EQ(SdkImageUtils::GetDivisibleBy4(8), 8);
    EXPECT_EQ(SdkImageUtils::GetDivisibleBy4(9), 12);
}

TEST(SdkImageUtilsTest, ShrinkingBlendsNeighbouringPixels) {
    // Left half black, right half white: the middle of a 2-pixel-wide copy keeps both sides.
    auto source = std::make_shared<platform::Texture>(8, 4, platform::Color32{0, 0, 0, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) source->SetPixel(x, y, {255, 255, 255, 255});
    auto result = SdkImageUtils::ResizeTexture(source, 2, 1, false);
    EXPECT_LT(result->GetPixel(0, 0).r, 128);
    EXPECT_GT(result->GetPixel(1, 0).r, 128);
}

}  // namespace
