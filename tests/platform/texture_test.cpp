/*
 * Checks a texture's pixel access, its version counter and its PNG encode and decode path. Row 0
 * is the bottom row throughout, so block order and image orientation can be checked by coordinates
 * alone. The tests share only the two colour constants and build their own textures, so their
 * order does not matter.
 */
#include "platform/texture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
// The alpha of 128 lets the PNG round trip show that partial transparency survives.
constexpr Color32 kBlue{0, 0, 255, 128};

TEST(TextureTest, PixelsOutsideAreClampedOnReadAndIgnoredOnWrite) {
    Texture t(3, 2, kRed);
    t.SetPixel(2, 1, kBlue);
    t.SetPixel(5, 5, kBlue);   // ignored
    t.SetPixel(-1, 0, kBlue);  // ignored
    EXPECT_EQ(t.GetPixel(2, 1), kBlue);
    EXPECT_EQ(t.GetPixel(9, 9), kBlue);  // clamps to (2, 1)
    EXPECT_EQ(t.GetPixel(-3, 0), kRed);  // clamps to (0, 0)
    EXPECT_EQ(Texture().GetPixel(0, 0), Color32{});
}

TEST(TextureTest, BlocksRoundTripRowByRowFromTheBottom) {
    Texture t(5, 3);
    std::vector<Color32> block;
    // Red holds the block index i, which lands at x = 2 + i % 3, y = 1 + i / 3, so index 3 belongs
    // at (2, 2).
    for (uint8_t i = 0; i < 6; ++i) block.push_back({i, 0, 0, 255});
    t.SetPixels(2, 1, 3, 2, block);
    EXPECT_EQ(t.GetPixel(2, 1).r, 0);
    EXPECT_EQ(t.GetPixel(4, 1).r, 2);
    EXPECT_EQ(t.GetPixel(2, 2).r, 3);  // second row of the block is one row up
    EXPECT_EQ(t.GetPixels(2, 1, 3, 2), block);

    // Blocks are not clamped as single pixels are: columns 3 to 5 do not fit a width of 5.
    EXPECT_THROW(t.GetPixels(3, 0, 3, 1), std::out_of_range);
    // The region fits, but it needs four colours and the block holds six, so the count alone
    // causes the throw.
    EXPECT_THROW(t.SetPixels(0, 0, 2, 2, block), std::invalid_argument);
}

TEST(TextureTest, VersionMovesOnEveryWrite) {
    Texture t(2, 2);
    uint64_t v = t.Version();
    t.SetPixel(0, 0, kRed);
    EXPECT_GT(t.Version(), v);
    v = t.Version();
    t.Fill(kBlue);
    EXPECT_GT(t.Version(), v);
}

TEST(TextureTest, WithUploadsOnApplyOnlyApplyAndResizingMoveTheVersion) {
    Texture t(4, 4);
    t.SetUploadOnApply(true);
    const uint64_t v = t.Version();
    t.SetPixel(1, 1, kRed);
    t.Fill(kBlue);
    t.SetPixels(0, 0, 1, 1, std::vector<Color32>{kRed});
    EXPECT_EQ(t.Version(), v) << "writes wait for Apply";
    EXPECT_EQ(t.GetPixel(0, 0), kRed) << "but the pixels are written";
    t.Apply();
    EXPECT_GT(t.Version(), v);
    // The replaced version is the one that was current just before Apply.
    EXPECT_EQ(t.ReplacedVersion(), v);
    EXPECT_EQ(t.ApplyCount(), 1u);
    const uint64_t applied = t.Version();
    t.Reinitialize(8, 8);
    EXPECT_GT(t.Version(), applied) << "a new size always shows";
    // Resizing moves the version but does not count as an Apply.
    EXPECT_EQ(t.ApplyCount(), 1u);
}

TEST(TextureTest, PngRoundTripKeepsPixelsAndOrientation) {
    Texture t(4, 3, {10, 20, 30, 255});
    t.SetPixel(0, 0, kRed);   // lower left
    t.SetPixel(3, 2, kBlue);  // upper right, half transparent
    std::vector<uint8_t> png = t.EncodeToPng();
    // A PNG signature is eight bytes long, with 'P' as its second byte.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    std::optional<Texture> back = Texture::DecodePng(png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Width(), 4);
    ASSERT_EQ(back->Height(), 3);
    EXPECT_EQ(back->GetPixel(0, 0), kRed);
    EXPECT_EQ(back->GetPixel(3, 2), kBlue);
    EXPECT_EQ(back->GetPixel(1, 1), (Color32{10, 20, 30, 255}));
}

TEST(TextureTest, BadPngLeavesTextureUnchanged) {
    Texture t(2, 2, kRed);
    std::vector<uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(t.LoadImage(junk));
    EXPECT_FALSE(t.LoadImage({}));
    EXPECT_EQ(t.Width(), 2);
    EXPECT_EQ(t.GetPixel(1, 1), kRed);
    EXPECT_TRUE(Texture().EncodeToPng().empty());
}

}  // namespace
}  // namespace platform
