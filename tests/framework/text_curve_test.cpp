/*
 * Bends character quads along a curve and checks the resulting heights. A vertex's place across
 * the width of the text gives t from 0 to 1, and the curve's value at t times _power is added to
 * its y. Two tests pass hand-made streams straight to ModifyMesh; the last lets a real label call
 * it during a rebuild.
 */
#include "framework/widgets/text_effects/text_curve.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using platform::Curve;
using platform::Vector3;
using platform::ui::UiVertex;
using Tolm::TextCurve;

// One character's quad as the label streams it: bl, tl, tr, tr, br, bl.
std::vector<UiVertex> OneCharacter(float left, float right) {
    // Height is fixed at 10, so any other y in a result comes from the curve.
    const Vector3 bl(left, 0, 0), tl(left, 10, 0), tr(right, 10, 0), br(right, 0, 0);
    return {{bl, {}}, {tl, {}}, {tr, {}}, {tr, {}}, {br, {}}, {bl, {}}};
}

std::vector<float> Ys(const std::vector<UiVertex>& stream) {
    std::vector<float> out;
    for (const auto& v : stream) out.push_back(v.position.y);
    return out;
}

class TextCurveTest : public ::testing::Test {
protected:
    void SetUp() override { curve = platform::GameObject::Create("Label")->AddComponent<TextCurve>(); }
    platform::Engine engine;
    TextCurve* curve = nullptr;
};

TEST_F(TextCurveTest, OneCharacterBendsByVertexOrMovesWhole) {
    // The curve equals t, so with a power of 10 the left edge rises by 0 and the right edge by 10:
    // its corners go from 10 and 0 to 20 and 10.
    curve->_animationCurve = Curve::Linear(0, 0, 1, 1);
    curve->_power = 10;

    std::vector<UiVertex> byVertex = OneCharacter(0, 8);
    curve->ModifyMesh(byVertex);
    EXPECT_EQ(Ys(byVertex), (std::vector<float>{0, 10, 20, 20, 10, 0}));  // left t = 0, right t = 1

    // All six vertices now share the t of the character's centre, 0.5, and rise by 5, which keeps
    // the quad's shape.
    curve->_isEachText = true;
    std::vector<UiVertex> whole = OneCharacter(0, 8);
    curve->ModifyMesh(whole);
    EXPECT_EQ(Ys(whole), (std::vector<float>{5, 15, 15, 15, 5, 5}));  // curve(0.5) * 10
}

TEST_F(TextCurveTest, NoWidthMeansTZeroAndAnEmptyStreamStaysEmpty) {
    // The curve starts at 3, so a lift of exactly 3 shows that t was 0. Dividing by the zero width
    // would give no usable t.
    curve->_animationCurve = Curve::Linear(0, 3, 1, 7);
    curve->_power = 1;
    for (bool each : {false, true}) {
        SCOPED_TRACE(each);
        curve->_isEachText = each;
        std::vector<UiVertex> flat = OneCharacter(4, 4);
        curve->ModifyMesh(flat);
        EXPECT_EQ(Ys(flat), (std::vector<float>{3, 13, 13, 13, 3, 3}));
    }
    std::vector<UiVertex> empty;
    curve->ModifyMesh(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(TextCurveTest, TheLabelAppliesTheCurveOnEveryRebuild) {
    auto* rt = platform::ui::RectTransform::Create("Title");
    rt->SetSizeDelta({400, 100});
    auto* label = rt->gameObject().AddComponent<platform::ui::Text>();
    label->SetText("ab");
    label->ForceMeshUpdate();
    // A copy, because the next rebuild changes the label's own vertices.
    const std::vector<Vector3> flat = label->MeshVertices();

    auto* bend = rt->gameObject().AddComponent<TextCurve>();
    // _power is left at its default, and the expected lift of 10 depends on that value.
    bend->_animationCurve = Curve::Linear(0, 1, 1, 1);  // a constant lift of _power
    label->ForceMeshUpdate();
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(label->MeshVertices().size(), flat.size());
    for (std::size_t i = 0; i < flat.size(); ++i) EXPECT_FLOAT_EQ(label->MeshVertices()[i].y, flat[i].y + 10) << i;
}

}  // namespace
