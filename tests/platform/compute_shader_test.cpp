// The CPU compute facade and the textures it writes: kernels found by name, every thread of every
// group run once, bound values by name, buffers and their stride, random write, each format's
// precision, and reading a render texture back.
#include "platform/render/compute_shader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/readable_texture.h"

namespace platform::render {
namespace {

TEST(ComputeShaderTest, DispatchRunsEveryThreadOfEveryGroupOnceWithTheBoundValues) {
    ComputeShader shader;
    // Ten by three gives 30 pixels, one for each value in the buffer below.
    RenderTexture out(10, 3, 0, RenderTextureFormat::ARGBFloat);
    out.enableRandomWrite = true;
    ASSERT_TRUE(out.Create());
    ComputeBuffer values(30, sizeof(float));
    std::vector<float> data(30);
    // Pixel (x, y) reads element y * 10 + x, so its expected red is half that index.
    for (int i = 0; i < 30; ++i) data[i] = static_cast<float>(i) * 0.5f;
    values.SetData(std::span<const float>(data));
    int runs = 0;
    shader.AddKernel({"CSMain", 4, 2, 1, [&runs](const ComputeContext& c, ThreadId id) {
                          // Counted before the bounds check, so threads outside the picture are
                          // included in the total.
                          ++runs;
                          const int width = c.GetInt("Width");
                          RenderTexture& target = c.GetTexture("Out");
                          // Without this return a thread at x = 10, y = 0 would read element 10,
                          // which belongs to the next row, and the last row would run past the
                          // buffer.
                          if (static_cast<int>(id.x) >= width || static_cast<int>(id.y) >= target.height()) return;
                          const float v = c.GetBuffer("Values").Get<float>(static_cast<int>(id.y) * width + static_cast<int>(id.x));
                          target.WritePixel(static_cast<int>(id.x), static_cast<int>(id.y), Color(v, 0, 0, 1));
                      }});
    const int kernel = shader.FindKernel("CSMain");
    std::uint32_t x = 0, y = 0, z = 0;
    shader.GetKernelThreadGroupSizes(kernel, x, y, z);
    // Packs the three sizes into one number, 40 + 200 + 1 = 241, so swapped axes would show as
    // well as wrong values.
    EXPECT_EQ(x * 10 + y * 100 + z, 4u * 10 + 2u * 100 + 1u);
    shader.SetInt("Width", 10);
    shader.SetBuffer(kernel, "Values", &values);
    shader.SetTexture(kernel, "Out", &out);
    // Integer division plus one gives 3 by 2 groups. With 4 by 2 threads each they cover 12 by 4
    // positions, so the 10 by 3 picture is fully covered and 48 threads run.
    shader.Dispatch(kernel, 10 / 4 + 1, 3 / 2 + 1, 1);
    EXPECT_EQ(runs, 12 * 4) << "threads past the data run too";
    // Element 2 * 10 + 9 = 29 holds 14.5; the next check reads element 13, which holds 6.5.
    EXPECT_EQ(out.GetPixel(9, 2).r, 14.5f);
    EXPECT_EQ(out.GetPixel(3, 1).r, 6.5f);
    ASSERT_EQ(shader.Dispatches().size(), 1u);
    EXPECT_EQ(shader.Dispatches()[0].groupsX, 3);

    EXPECT_THROW(shader.FindKernel("Other"), std::invalid_argument);
    // The buffer stays bound by name after its release, so the failure must come when a dispatch
    // or a read uses it.
    values.Release();
    EXPECT_THROW(shader.Dispatch(kernel, 1, 1, 1), std::logic_error);
    EXPECT_THROW(values.Get<float>(0), std::logic_error);
    EXPECT_THROW(ComputeBuffer(0, 4), std::invalid_argument);
    // Two elements of 8 bytes against two floats of 4 bytes: the counts agree, so the stride is
    // what gets refused.
    ComputeBuffer small(2, 8);
    const std::vector<float> wrongStride{1, 2};
    EXPECT_THROW(small.SetData(std::span<const float>(wrongStride)), std::invalid_argument);
}

TEST(ComputeShaderTest, AKernelReadingSomethingNotBoundSaysWhat) {
    ComputeShader shader;
    // The kernel's own lookup fails, and the exception has to travel out through Dispatch with the
    // missing name in its text.
    shader.AddKernel({"CSMain", 1, 1, 1, [](const ComputeContext& c, ThreadId) { c.GetInt("VertCount"); }});
    try {
        shader.Dispatch(0, 1, 1, 1);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'VertCount'"), std::string::npos);
    }
}

TEST(RenderTextureTest, KernelWritesNeedRandomWriteAndKeepTheFormatsPrecision) {
    RenderTexture plain(2, 2, 0, RenderTextureFormat::ARGBHalf);
    EXPECT_THROW(plain.WritePixel(0, 0, Color::red), std::logic_error) << "not created";
    plain.Create();
    EXPECT_THROW(plain.WritePixel(0, 0, Color::red), std::logic_error) << "no random write";
    // A zero width is reported by the return value, not by an exception.
    EXPECT_FALSE(RenderTexture(0, 4, 0, RenderTextureFormat::ARGBHalf).Create());

    // Half floats just above 1 are 1/1024 apart, so 1.0001 becomes 1. Near 0.1 the step is
    // 1/16384, which gives 1638/16384. ARGB32 clamps 1.5 to 1 and rounds 0.5 * 255 = 127.5 up to
    // 128. ARGBInt cuts towards zero, so -2.7 becomes -2, not -3.
    struct Case {
        RenderTextureFormat format;
        float in, out;
    } cases[] = {{RenderTextureFormat::ARGBFloat, 1.0001f, 1.0001f}, {RenderTextureFormat::ARGBHalf, 1.0001f, 1.0f},
                 {RenderTextureFormat::ARGBHalf, 0.1f, 0.0999755859375f}, {RenderTextureFormat::ARGB32, 1.5f, 1.0f},
                 {RenderTextureFormat::ARGB32, 0.5f, 128.f / 255}, {RenderTextureFormat::ARGBInt, -2.7f, -2.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        RenderTexture t(4, 4, 0, c.format);
        t.enableRandomWrite = true;
        t.Create();
        t.WritePixel(1, 2, Color(c.in, 0, 0, 1));
        t.WritePixel(9, 9, Color::white);  // outside: dropped
        EXPECT_FLOAT_EQ(t.GetPixel(1, 2).r, c.out);
        t.Clear(Color(0, 0, 0, 0));
        EXPECT_EQ(t.GetPixel(1, 2).r, 0.f);
    }
}

TEST(RenderTextureTest, ReadPixelsCopiesTheActiveTargetAtTheReadableFormatsPrecision) {
    RenderTexture target(4, 2, 0, RenderTextureFormat::ARGBFloat);
    target.enableRandomWrite = true;
    target.Create();
    // Green lies above 1 and blue below 0, so a float format and an 8-bit format must read back
    // differently.
    target.WritePixel(3, 1, Color(0.3f, 2.5f, -1, 1));
    ReadableTexture half(4, 2, TextureFormat::RGBAHalf, false);
    half.ReadPixels(Rect(0, 0, 4, 2), 0, 0);  // no active target: nothing
    EXPECT_EQ(half.GetPixel(3, 1).g, 0.f);
    RenderTexture::setActive(&target);
    half.ReadPixels(Rect(0, 0, 4, 2), 0, 0);
    ReadableTexture bytes(4, 2, TextureFormat::ARGB32, true);
    // Source x starts at 2, so target pixel (3, 1) lands at (3 - 2, 1) = (1, 1).
    bytes.ReadPixels(Rect(2, 0, 2, 2), 0, 0);  // the right half to the left
    // The active target is shared static state and points at a local texture, so it is cleared
    // before that texture goes away.
    RenderTexture::setActive(nullptr);
    EXPECT_FLOAT_EQ(half.GetPixel(3, 1).g, 2.5f);
    // Between 0.25 and 0.5 half floats are 1/4096 apart: 0.3 * 4096 = 1228.8 rounds to 1229, and
    // 1229/4096 is this value.
    EXPECT_FLOAT_EQ(half.GetPixel(3, 1).r, 0.300048828125f);
    EXPECT_FLOAT_EQ(bytes.GetPixel(1, 1).g, 1.f) << "8 bits clamp to 0..1";
    EXPECT_FLOAT_EQ(bytes.GetPixel(1, 1).b, 0.f);
    // The last constructor argument asked for mipmaps: 4x2, 2x1 and 1x1 make three levels. The
    // other texture was built without them and has just its base level.
    EXPECT_EQ(bytes.mipmapCount(), 3);
    EXPECT_EQ(half.mipmapCount(), 1);
}

}  // namespace
}  // namespace platform::render
