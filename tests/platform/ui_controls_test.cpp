// The controls driven through the pointer and the keyboard: toggle groups, slider, scroll view,
// input field and dropdown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

class UiControlsTest : public testing::UiFixture {
protected:
    // Presses at the start, moves in equal parts with a frame after each, and releases at the end
    // point. The frames between let the controls see a moving pointer instead of one jump.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Press(from);
        // Starts at 1 because the press already covers the start point; the last pass lands on the
        // end. Without the cast, i / steps would be 0 until that last pass.
        for (int i = 1; i <= steps; ++i) {
            MouseTo(from + (to - from) * (static_cast<float>(i) / steps));
            Step();
        }
        Release(to);
    }
};

TEST_F(UiControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = root->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // The centres are 200 apart and the boxes 100 wide, so a tap hits one toggle only.
        Image* box = Box("Tab" + std::to_string(i), root, {-200.f + 200.f * i, 0}, {100, 100});
        auto* t = box->gameObject().AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Tap(Screen({-200, 0}));
    // The group switches the old toggle off before the new one reports on, so "0-" comes before
    // "1+".
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);
    Tap(Screen({0, 0}));  // the lit one cannot be switched off by itself
    EXPECT_TRUE(toggles[1]->IsOn());
    // With this set, a tap may switch the lit toggle off and leave the group with none active.
    group->allowSwitchOff = true;
    Tap(Screen({0, 0}));
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(UiControlsTest, SliderFollowsThePointerAndMovesItsFill) {
    // The slider spans -200 to 200, so x = -100 is (-100 + 200) / 400 = 0.25 of the range.
    RectTransform* area = Rect("Slider", nullptr, {0, 0}, {400, 40});
    auto* slider = area->gameObject().AddComponent<Slider>();
    area->gameObject().AddComponent<Image>();
    RectTransform* fill = Rect("Fill", area, {0, 0}, {0, 0});
    // The fill has no size of its own, so its anchors alone set its extent. The slider moves the
    // right anchor to the normalized value.
    fill->SetAnchors({0, 0}, {1, 1});
    slider->fillRect = Ref<RectTransform>(fill);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    Press(Screen({-100, 0}));  // a quarter of the way: 2.5, rounded to the even 2
    EXPECT_EQ(slider->Value(), 2);
    // The fill follows the rounded value, 2 / 10 = 0.2, and not the pointer's 0.25.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.2f);
    MouseTo(Screen({300, 0}));  // past the end: clamped
    Step();
    Release(Screen({300, 0}));
    EXPECT_EQ(slider->Value(), 10);
    // Two entries show that the release at the same place does not report the value again.
    EXPECT_EQ(values, (std::vector<float>{2, 10}));

    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    slider->SetValue(-3);
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(UiControlsTest, ScrollViewDragsClampsAndReportsItsPosition) {
    RectTransform* view = Rect("Scroll", nullptr, {0, 0}, {400, 400});
    view->gameObject().AddComponent<Image>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Clamping without inertia leaves the content where the drag ends, so positions can be checked
    // right after it.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    RectTransform* content = RectTransform::Create("Content", view);
    // The content hangs from the top edge of the view. Its 1200 units exceed the view's 400 by
    // 800, so y runs from 0 at the top to 800 at the bottom and the normalized position is 1 - y /
    // 800.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    content->SetAnchoredPosition({0, 0});
    scroll->content = Ref<RectTransform>(content);
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p); });
    Step();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top

    Drag(Screen({0, 0}), Screen({0, 200}));  // pull the content up by 200
    // From y = 200 the position is 1 - 200 / 800 = 0.75.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.75f);
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back().y, 0.75f);

    Drag(Screen({0, 0}), Screen({0, 1500}));  // far past the end: clamped at the bottom
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400);
    // A move by code (a tween) is reported once, at the end of its frame.
    reported.clear();
    // This should report 1 - 100 / 800 = 0.875. The second step below shows that an unchanged
    // position is not reported again.
    content->SetAnchoredPosition({0, 100});
    Step();
    Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].y, 0.875f);
}

TEST_F(UiControlsTest, InputFieldTakesTypingWithinItsLimit) {
    Image* box = Box("Name", nullptr, {0, 0}, {400, 80});
    auto* field = box->gameObject().AddComponent<InputField>();
    RectTransform* labelRect = Rect("Text", &box->transform(), {0, 0}, {380, 60});
    auto* label = labelRect->gameObject().AddComponent<Text>();
    // Keeps the text from taking the tap meant for the field on the box behind it.
    label->raycastTarget = false;
    field->textComponent = Ref<Text>(label);
    // The limit counts characters, not bytes: the accented letter takes two bytes, so the five
    // accepted characters fill six.
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    Tap(Screen({0, 0}));
    EXPECT_TRUE(field->IsFocused());
    Input::State().AddTypedText("h\xC3\xA9llo world");  // UTF-8; more than the limit
    Step();
    EXPECT_EQ(field->GetText(), "h\xC3\xA9llo");
    Input::State().PressKey(KeyCode::Backspace);
    Step();
    // Released at once so that the key is not still held in the later steps.
    Input::State().ReleaseKey(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "h\xC3\xA9ll");
    // Return ends the edit: the field loses focus and reports its final text once.
    Input::State().PressKey(KeyCode::Return);
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"h\xC3\xA9ll"}));
    EXPECT_EQ(label->GetText(), "h\xC3\xA9ll");
    // Not focused: typing goes nowhere.
    Input::State().AddTypedText("x");
    Step();
    EXPECT_EQ(field->GetText(), "h\xC3\xA9ll");
}

TEST_F(UiControlsTest, DropdownOpensChoosesAndCloses) {
    Image* box = Box("Language", nullptr, {0, 300}, {400, 80});
    auto* dropdown = box->gameObject().AddComponent<Dropdown>();
    RectTransform* captionRect = Rect("Caption", &box->transform(), {0, 0}, {380, 60});
    auto* caption = captionRect->gameObject().AddComponent<Text>();
    caption->raycastTarget = false;
    // Set before the options are added, so the caption can show the first one without a choice
    // being made.
    dropdown->captionText = Ref<Text>(caption);
    dropdown->itemHeight = 64;
    dropdown->AddOptions({"English", "Deutsch", "Tieng Viet"});
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    EXPECT_EQ(caption->GetText(), "English");

    Tap(Screen({0, 300}));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows hang under the box (its bottom at 260): the third row's middle is 260 - 2.5 * 64.
    Tap(Screen({0, 260 - 2.5f * 64}));
    EXPECT_FALSE(dropdown->IsExpanded());
    // Options are numbered from 0, so the third row reports 2.
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(caption->GetText(), "Tieng Viet");

    Tap(Screen({0, 300}));
    Tap(Screen({0, -800}));  // beside the list: closes without a choice
    EXPECT_FALSE(dropdown->IsExpanded());
    // Closing without a choice adds no event, so the count stays at the one from the first
    // opening.
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace platform::ui
