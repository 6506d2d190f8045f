/*
 * Checks the free helpers of Extensions: number and vector arithmetic, text conversion, and
 * changes to materials, layers, children and graphics. The arithmetic tests need no engine, while
 * those that create scene objects declare one first. Helpers that can refuse their input are
 * checked through a log sink as well as through their result.
 */
#include "framework/extensions/extensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/physics/layer_mask.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Remap is linear: 1.0 lies halfway between 0.5 and 1.5, so it lands on 100 of 0 to 200. The
// angles fit a remainder by 360 that keeps its sign, followed by subtracting 360 from results
// above 180. So 190 becomes -170, but -190 stays as it is: negative angles are not lifted.
TEST(ExtensionsTest, RemapAndWrapAngle) {
    EXPECT_FLOAT_EQ(Extensions::Remap(5, 0, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(Extensions::Remap(15, 0, 10, 0, 100), 150);  // not clamped
    EXPECT_FLOAT_EQ(Extensions::Remap(1.0f, 0.5f, 1.5f, 0, 200), 100);
    const std::vector<std::pair<float, float>> angles = {
        {190, -170}, {540, 180}, {-190, -190}, {180, 180}, {360, 0}, {-540, -180}, {725, 5},
    };
    for (auto [angle, wrapped] : angles) {
        SCOPED_TRACE(angle);
        EXPECT_FLOAT_EQ(Extensions::WrapAngle(angle), wrapped);
    }
}

TEST(ExtensionsTest, VectorAndColourCopiesChangeOnlyWhatIsGiven) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(Extensions::With(v, std::nullopt, 9), Vector3(1, 9, 3));
    EXPECT_EQ(Extensions::With(v), v);
    EXPECT_EQ(Extensions::Add(v), v);
    EXPECT_EQ(Extensions::Add(v, 1, std::nullopt, -3), Vector3(2, 2, 0));
    EXPECT_EQ(Extensions::WithY(v, 0), Vector3(1, 0, 3));
    platform::Color c = Extensions::SetAlpha(platform::Color(0.1f, 0.2f, 0.3f, 1), 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
}

TEST(ExtensionsTest, DirectionToIsAUnitVectorOrZeroForTheSameSpot) {
    EXPECT_EQ(Extensions::DirectionTo({1, 1, 1}, {1, 1, 1}), Vector3());
    // A gap this small counts as the same spot, which avoids dividing by a length near zero.
    EXPECT_EQ(Extensions::DirectionTo({0, 0, 0}, {0.000005f, 0, 0}), Vector3());
    // The length is 5, so the parts become 3/5 and 4/5.
    Vector3 d = Extensions::DirectionTo({0, 0, 0}, {3, 4, 0});
    EXPECT_FLOAT_EQ(d.x, 0.6f);
    EXPECT_FLOAT_EQ(d.y, 0.8f);
}

// Spaces go even from inside the number, as in "1 234". What remains must be a whole number that
// fits an int, so a fraction, an exponent or a doubled sign fails. Failure returns -1, the same as
// a valid "-1" would, so the warning is what tells them apart.
TEST(ExtensionsTest, ConvertExcelToIntRemovesSpacesAndWarnsOnBadText) {
    platform::CapturingLogSink log;
    const std::vector<std::pair<std::string, int>> cases = {
        {"1 234", 1234}, {" -7 ", -7}, {"+12", 12}, {"0", 0}, {"12.5", -1}, {"", -1}, {"abc", -1},
        {"99999999999", -1}, {"+-1", -1}, {"1e3", -1},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Extensions::ConvertExcelToInt(text), value);
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Unable to convert '12.5' to an integer."));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Unable to convert '' to an integer."));
}

TEST(ExtensionsTest, SetColorMaterialsSetsTheNamedColourOnEachMaterialInTurn) {
    using platform::render::Material;
    auto a = std::make_shared<Material>();
    auto b = std::make_shared<Material>();
    // The null in the middle must be skipped without ending the loop, which the check on b proves.
    const std::vector<std::shared_ptr<Material>> materials{a, nullptr, b};
    Extensions::SetColorMaterials(materials, "_GlowColor", platform::Color(1, 0, 0, 1));
    EXPECT_EQ(a->GetColor("_GlowColor"), platform::Color(1, 0, 0, 1));
    // Reads by id what was set by name: both reach the same property.
    EXPECT_EQ(b->GetColor(Material::PropertyToID("_GlowColor")), platform::Color(1, 0, 0, 1));
    EXPECT_EQ(a->MainColor(), platform::Color(1, 1, 1, 1)) << "only the named property";
    Extensions::SetColorMaterial(*a, Material::kColor, platform::Color(0, 0, 1, 0.5f));
    EXPECT_EQ(a->MainColor(), platform::Color(0, 0, 1, 0.5f));
    EXPECT_EQ(b->MainColor(), platform::Color(1, 1, 1, 1));
}

TEST(ExtensionsTest, SetLayerTouchesChildrenOnlyWhenAsked) {
    platform::Engine engine;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    GameObject* grandChild = GameObject::Create("GrandChild");
    child->transform().SetParent(&root->transform());
    grandChild->transform().SetParent(&child->transform());

    Extensions::SetLayer(*root, 8);
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(child->Layer(), 0);
    // With the flag set, the layer reaches every level below, not just direct children.
    Extensions::SetLayer(*root, 9, true);
    EXPECT_EQ(grandChild->Layer(), 9);

    Extensions::SetLayer(*root, "UI");
    EXPECT_EQ(root->Layer(), platform::LayerMask::kUILayer);
    // Still 9 from the recursive call, because the call by name without the flag changed the root
    // alone.
    EXPECT_EQ(child->Layer(), 9);
    Extensions::SetLayerAllChildren(*root, "Default");
    EXPECT_EQ(grandChild->Layer(), 0);

    platform::CapturingLogSink log;
    Extensions::SetLayer(*root, "No Such Layer");
    // An unknown name and a number out of range log one error each and change nothing. The root's
    // 0 comes from SetLayerAllChildren above, which therefore covers the root too.
    Extensions::SetLayer(*root, 32, true);
    EXPECT_EQ(root->Layer(), 0);
    EXPECT_EQ(log.Messages(platform::LogLevel::Error).size(), 2u);
}

TEST(ExtensionsTest, DestroyAllChildrenRemovesThemAtTheEndOfTheFrame) {
    platform::Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    Extensions::DestroyAllChildren(parent->transform());  // none: nothing happens
    for (int i = 0; i < 3; ++i) GameObject::Create("Child")->transform().SetParent(&parent->transform());
    Extensions::DestroyAllChildren(parent->transform());
    // Destruction is deferred, so the children still count until the step ends the frame.
    EXPECT_EQ(parent->ChildCount(), 3u);
    engine.Step(0.016);
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST(ExtensionsTest, GetOrAddAndAlphaOfGraphics) {
    platform::Engine engine;
    auto* rect = platform::ui::RectTransform::Create("Icon");
    GameObject& icon = rect->gameObject();
    auto* image = Extensions::GetOrAdd<platform::ui::Image>(icon);
    // The second call finds the component added by the first, so no duplicate appears.
    EXPECT_EQ(Extensions::GetOrAdd<platform::ui::Image>(icon), image);
    image->SetColor({1, 0.5f, 0, 1});
    EXPECT_EQ(Extensions::ChangeAlpha(image, 0.25f), image);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);
    // Deactivates the listed objects and passes over the null entry.
    Extensions::GOList({&icon, nullptr});
    EXPECT_FALSE(icon.ActiveSelf());
}

}  // namespace
