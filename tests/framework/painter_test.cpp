// Tolm::Painter driven through the engine's input state: a pressed dot, dragged lines (also in from
// outside), the one-pixel frame, the texture size, the brush of size 0, the canvas scale, one upload
// per dot or line, and the cursor swap and restore.

#include "framework/widgets/painter/painter.h"

#include <gtest/gtest.h>

#include "platform/capturing_log_sink.h"
#include "platform/input/cursor.h"
#include "platform/input/input.h"
#include "platform/ui/raw_image.h"
#include "platform/ui_fixture.h"

namespace Tolm {
namespace {

using platform::Vector2;

class PainterTest : public platform::ui::testing::UiFixture {
protected:
    // A board of `size` canvas units centred on the screen, started.
    Painter* Board(Vector2 size = {100, 50}) {
        // The raw image must be in place before the step, which starts the painter; without one
        // the painter switches itself off.
        board = Rect("Board", root, {0, 0}, size);
        board->gameObject().AddComponent<platform::ui::RawImage>();
        Painter* p = board->gameObject().AddComponent<Painter>();
        Step();
        return p;
    }
    // Screen point of a texture pixel's centre (canvas scale 1).
    Vector2 At(Vector2 pixel) const { return Vector2(painter->offset.x, painter->offset.y) + pixel; }
    // A cleared pixel has alpha 0, so any other alpha counts as painted.
    bool Painted(int x, int y) const { return painter->texture->GetPixel(x, y).a != 0; }
    int PaintedCount() const {
        int n = 0;
        for (auto c : painter->texture->Pixels()) n += c.a != 0;
        return n;
    }
    // The button stays down after this call, so the Drag calls that follow draw until the test
    // releases it.
    void Hold(Vector2 screen) {
        MouseTo(screen);
        platform::Input::State().PressMouseButton(0);
        Step();
    }
    // Only moves the pointer. With no button held this is plain hovering, which the cursor test
    // relies on.
    void Drag(Vector2 screen) {
        MouseTo(screen);
        Step();
    }

    platform::ui::RectTransform* board = nullptr;
    // Assigned by the tests from Board(). At, Painted and PaintedCount read it, so they must not
    // be called before that.
    Painter* painter = nullptr;
};

TEST_F(PainterTest, StartsWithABlankTextureOfTheRectanglesSizeRoundedHalvesToEven) {
    painter = Board({100.5f, 50.5f});
    ASSERT_NE(painter->texture, nullptr);
    // 100.5 goes down to 100 and 50.5 to 50, as both lie halfway and the even neighbour wins.
    EXPECT_EQ(painter->texture->Width(), 100);
    EXPECT_EQ(painter->texture->Height(), 50);
    EXPECT_EQ(board->gameObject().GetComponent<platform::ui::RawImage>()->GetTexture(), painter->texture);
    EXPECT_EQ(PaintedCount(), 0);
    EXPECT_EQ(painter->texture->ApplyCount(), 1u) << "cleared and uploaded";
    EXPECT_EQ(painter->canvas.Get(), canvas);
    EXPECT_EQ(painter->offset, painter->corners[0]);
}

TEST_F(PainterTest, APressWithoutMovementPaintsOneDiscWithoutItsLastRowAndColumn) {
    painter = Board();
    painter->color = platform::Color::red;
    Hold(At({20, 20}));
    // i, j in -5..4 with i*i + j*j <= 25.
    int expected = 0;
    for (int i = -5; i < 5; ++i)
        for (int j = -5; j < 5; ++j) expected += i * i + j * j <= 25;
    EXPECT_EQ(PaintedCount(), expected);
    EXPECT_EQ(painter->texture->GetPixel(20, 20), platform::Color32(255, 0, 0, 255));
    // With the centre at 20 the columns run from 20 - 5 = 15 to 20 + 4 = 24. Pixel (16, 16) lies 4
    // off both ways, and 16 + 16 = 32 exceeds 25.
    EXPECT_TRUE(Painted(15, 20));
    EXPECT_TRUE(Painted(24, 20));
    EXPECT_FALSE(Painted(25, 20)) << "the last column on the positive side is left out";
    EXPECT_FALSE(Painted(20, 25));
    EXPECT_FALSE(Painted(16, 16)) << "outside the disc";
    EXPECT_EQ(painter->texture->ApplyCount(), 2u);
    Step();  // held still: a line of one dot, uploaded once
    EXPECT_EQ(PaintedCount(), expected);
    EXPECT_EQ(painter->texture->ApplyCount(), 3u);
}

TEST_F(PainterTest, PlotsRoundHalvesToEvenAndNeverPaintTheOnePixelFrame) {
    painter = Board();
    // Around column 2 the disc would reach from -3 to 6. Column 0 belongs to the frame, so
    // painting starts at 1.
    painter->Plot(Vector2(2.5f, 2.5f), 5, true);  // centre (2, 2)
    EXPECT_TRUE(Painted(1, 1));
    EXPECT_FALSE(Painted(0, 1));
    EXPECT_FALSE(Painted(1, 0));
    EXPECT_TRUE(Painted(6, 2));
    EXPECT_FALSE(Painted(7, 2));
    painter->Clear();
    // In a texture of 100 by 50 pixels, (98, 48) is the last pixel inside the frame.
    painter->Plot(98, 48, 5, false);
    EXPECT_TRUE(Painted(98, 48));
    EXPECT_FALSE(Painted(99, 48)) << "width - 1 and height - 1 are the frame";
    EXPECT_FALSE(Painted(98, 49));
    EXPECT_EQ(painter->texture->ApplyCount(), 3u) << "start, the first plot and Clear; a plot without apply uploads nothing";
}

TEST_F(PainterTest, ADragDrawsALineOfDotsWithOneUploadPerLine) {
    painter = Board();
    Hold(At({10, 25}));
    // Read after the press, whose dot has an upload of its own, so that only the line is counted
    // below.
    const auto uploads = painter->texture->ApplyCount();
    Drag(At({60, 25}));
    EXPECT_EQ(painter->texture->ApplyCount(), uploads + 1);
    // The first dot reaches back to 10 - 5 = 5 and the last one forward to 60 + 4 = 64, with no
    // gap between them.
    for (int x = 5; x < 65; ++x) EXPECT_TRUE(Painted(x, 25)) << x;
    EXPECT_FALSE(Painted(66, 25));
    EXPECT_FALSE(Painted(35, 31)) << "dots of radius 5 along y = 25";
    platform::Input::State().ReleaseMouseButton(0);
    // The painter needs a frame to see the release before the pointer moves on; otherwise the move
    // could still count as a drag.
    Step();
    Drag(At({80, 10}));  // released: nothing more
    EXPECT_FALSE(Painted(80, 10));
}

TEST_F(PainterTest, DraggingInFromOutsideDrawsFromTheLastOutsidePositionClippedAtTheFrame) {
    painter = Board();
    // The press paints nothing, yet its position is remembered as the start of the next line.
    Hold(At({-30, 25}));
    EXPECT_EQ(PaintedCount(), 0) << "outside: nothing";
    Drag(At({20, 25}));
    // The line comes from x = -30, so it covers the board from the first column inside the frame
    // to 20 + 4 = 24.
    for (int x = 1; x < 25; ++x) EXPECT_TRUE(Painted(x, 25)) << x;
    EXPECT_FALSE(Painted(0, 25));
}

TEST_F(PainterTest, ABrushOfSizeZeroPaintsNothingByDotsOrLines) {
    painter = Board();
    painter->brushSize = 0;
    Hold(At({20, 20}));
    Drag(At({40, 30}));
    Drag(At({40, 30}));  // the same point: a line of zero length
    // Called directly, so the size check must hold in the line drawing itself and not only in the
    // handling of input.
    painter->Line({10, 10}, {30, 30});
    EXPECT_EQ(PaintedCount(), 0);
}

TEST_F(PainterTest, PointsOnTheEdgeAreOutsideAndTheCanvasScaleMapsScreenToTexturePixels) {
    canvas->SetScaleFactor(2);
    canvas->FitToScreen();  // before the board takes its corners
    painter = Board();
    const auto& c = painter->corners;
    EXPECT_FLOAT_EQ(c[2].x - c[0].x, 200) << "100 canvas units are 200 screen pixels";
    // Inside means strictly between the corners: a point exactly on the left or top edge is out,
    // half a pixel further in it counts.
    EXPECT_FALSE(painter->IsInside({c[0].x, c[0].y + 10}));
    EXPECT_FALSE(painter->IsInside({c[0].x + 10, c[2].y}));
    EXPECT_TRUE(painter->IsInside({c[0].x + 0.5f, c[2].y - 0.5f}));
    // Screen offsets are divided by the scale: 80 / 2 = 40 and 40 / 2 = 20.
    Hold({c[0].x + 80, c[0].y + 40});  // texture pixel (40, 20)
    EXPECT_TRUE(Painted(40, 20));
    // The brush is measured in texture pixels and does not grow with the scale: 40 + 4 = 44 is its
    // last column.
    EXPECT_TRUE(Painted(44, 20));
    EXPECT_FALSE(Painted(45, 20));
}

TEST_F(PainterTest, OverTheRectangleTheCursorIsTheBrushAndIsRestoredOnLeavingOrDisabling) {
    painter = Board();
    auto brush = std::make_shared<platform::Texture>(32, 32);
    painter->cursor = brush;
    painter->cursorHotspot = {2, 30};
    Drag(At({50, 25}));
    EXPECT_EQ(platform::Cursor::Picture(), brush);
    EXPECT_EQ(platform::Cursor::Hotspot(), Vector2(2, 30));
    Drag(At({50, 80}));  // above the board
    EXPECT_FALSE(platform::Cursor::IsCustom());
    Drag(At({50, 25}));
    painter->SetEnabled(false);
    EXPECT_FALSE(platform::Cursor::IsCustom());
    // Enter, leave, enter and disable make one change each, so frames without a crossing must not
    // set the cursor again.
    EXPECT_EQ(platform::Cursor::Recording().changes.size(), 4u);

    // Without a cursor picture the painter leaves the cursor alone.
    painter->SetEnabled(true);
    painter->cursor = nullptr;
    auto other = std::make_shared<platform::Texture>(8, 8);
    // Set by someone else while the painter has no picture; moving outside the board must not
    // reset it.
    platform::Cursor::Set(other, {0, 0});
    Drag(At({50, 80}));
    EXPECT_EQ(platform::Cursor::Picture(), other);
}

TEST_F(PainterTest, WithoutARawImageItSaysSoAndStaysOff) {
    // Created before the painter starts, so that the error logged during the step is captured.
    platform::CapturingLogSink logs;
    auto* rect = Rect("Bare", root, {0, 0}, {10, 10});
    auto* p = rect->gameObject().AddComponent<Painter>();
    Step();
    EXPECT_FALSE(p->Enabled());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "needs a UI rectangle with a raw image"));
    // No expectation follows: it is enough that a press passes without failure while the painter
    // is off.
    Hold({540, 960});
}

}  // namespace
}  // namespace Tolm
