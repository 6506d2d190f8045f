/*
 * Drives one button through hover, leave, click and disable by calling its pointer handlers
 * directly, then checks its colours, on and off looks, tilt and live scale tweens. The fixture
 * wires the button while its object is inactive, so the first enabling finds the fields filled in.
 * Time moves only when Frames steps the engine by 0.1 s, so a check made right after a handler
 * sees what the handler did at once. Clicks are counted by a listener on the button's action.
 */
#include "framework/widgets/buttons/action_button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/tween/tweener.h"
#include "platform/engine.h"
#include "platform/math/quaternion.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vector3;
using platform::ui::Image;
using platform::ui::PointerEventData;
using platform::ui::RectTransform;
using platform::ui::Text;
using Tolm::ActionButton;
using Tolm::Tweener;

const Color kNormal{0.2f, 0.2f, 0.2f, 1};
const Color kHover{1, 0.9f, 0.5f, 1};

// A wired button: background, label, on/off looks and an appearer, with the tween engine in the
// scene. Pointer events are handed straight to the button (their data is not read).
class ActionButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        tweener = GameObject::Create("Tweener")->AddComponent<Tweener>();
        RectTransform* root = RectTransform::Create("Button");
        // Kept inactive while it is wired: the enabling code runs at SetActive(true) below and
        // works on onBtn and offBtn, which don't exist yet here.
        root->gameObject().SetActive(false);
        button = root->gameObject().AddComponent<ActionButton>();
        button->bg = root->gameObject().AddComponent<Image>();
        button->text = RectTransform::Create("Label", root)->gameObject().AddComponent<Text>();
        button->onBtn = &RectTransform::Create("On", root)->gameObject();
        button->offBtn = &RectTransform::Create("Off", root)->gameObject();
        auto* pop = root->gameObject().AddComponent<Tolm::Appearer>();
        // A negative delay keeps the appearer from popping in by itself, and the unit initial
        // scale leaves the button at full size. The scale tweens a test finds then come from the
        // handler it called.
        pop->appearAfter = -1;
        pop->scaleInitial = Vector3::one;
        button->appearer = pop;
        button->normalColor = kNormal;
        button->hoverColor = kHover;
        button->action.AddListener([this] { ++clicks; });
        root->gameObject().SetActive(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1);
    }
    // The live scale tweens of a transform.
    std::vector<Tweener::ActionPtr> ScaleTweens(platform::Transform& t) const {
        // The tweener's list serves the whole scene, so it is filtered by target and by type
        // before it is counted.
        std::vector<Tweener::ActionPtr> out;
        for (const auto& a : tweener->actions)
            if (a->theObject.Get() == &t && a->type == Tolm::TweenAction::Type::Scale) out.push_back(a);
        return out;
    }
    float TiltDegrees() const {
        // Euler angles are read as 0 to 360, so a small tilt to the other side comes back near
        // 360: 357 becomes -3, and the limit can be checked on the absolute value.
        float z = button->transform().LocalRotation().eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    Engine engine;
    Tweener* tweener = nullptr;
    ActionButton* button = nullptr;
    PointerEventData pointer;
    int clicks = 0;
};

TEST_F(ActionButtonTest, HoverShowsTheOnLookTintsAndTiltsAndLeavingUndoesIt) {
    EXPECT_FALSE(button->onBtn->ActiveSelf());  // enabling shows the off look
    EXPECT_TRUE(button->offBtn->ActiveSelf());

    button->OnPointerEnter(pointer);
    EXPECT_TRUE(button->IsHovered());
    EXPECT_TRUE(button->onBtn->ActiveSelf());
    EXPECT_FALSE(button->offBtn->ActiveSelf());
    EXPECT_EQ(button->bg->GetColor(), kHover);
    EXPECT_EQ(button->text->GetColor(), kHover);
    EXPECT_LE(std::abs(TiltDegrees()), 5.0f + 1e-3f);

    button->OnPointerExit(pointer);
    EXPECT_FALSE(button->IsHovered());
    EXPECT_FALSE(button->onBtn->ActiveSelf());
    EXPECT_EQ(button->bg->GetColor(), kNormal);
    EXPECT_EQ(button->text->GetColor(), kNormal);
    EXPECT_EQ(button->transform().LocalRotation(), platform::Quaternion::identity);
}

TEST_F(ActionButtonTest, LeavingDuringTheEnterPopReplacesItWithTheReturnToUnitScale) {
    button->OnPointerEnter(pointer);
    // Two frames leave the enter pop unfinished when the pointer goes. Just one scale tween may
    // remain afterwards, as two would both write the scale and the button could end at the wrong
    // size.
    Frames(2);
    button->OnPointerExit(pointer);
    auto tweens = ScaleTweens(button->transform());
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_EQ(tweens[0]->targetPos, Vector3::one);
    EXPECT_FLOAT_EQ(tweens[0]->tweenDuration, 0.2f);
    // Five frames make 0.5 s, enough for the 0.2 s tween and the frame on which it takes its start
    // value.
    Frames(5);
    EXPECT_NEAR(button->transform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(ActionButtonTest, AHidingButtonFiresOnceAndIgnoresThePointerForGood) {
    button->isHidesOnClick = true;
    button->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->done);
    EXPECT_FALSE(button->appearer->shown);

    // Switching the component off and on runs its enabling code again; the button must still
    // ignore the pointer after that.
    button->SetEnabled(false);
    button->SetEnabled(true);
    button->OnPointerEnter(pointer);
    EXPECT_FALSE(button->IsHovered());
    EXPECT_NE(button->bg->GetColor(), kHover);
    button->OnPointerClick(pointer);
    button->OnPointerExit(pointer);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ActionButtonTest, DisablingWhileHoveredRestoresTheNormalLook) {
    button->OnPointerEnter(pointer);
    // No exit event is sent: disabling alone has to undo the hover, the tint and the tilt.
    button->SetEnabled(false);
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(button->bg->GetColor(), kNormal);
    EXPECT_EQ(button->transform().LocalRotation(), platform::Quaternion::identity);
}

TEST_F(ActionButtonTest, ClickPopsToTheHoverScale) {
    button->OnPointerClick(pointer);
    auto tweens = ScaleTweens(button->transform());
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_EQ(tweens[0]->targetPos, Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
