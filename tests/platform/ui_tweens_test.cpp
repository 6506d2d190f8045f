// Tweens of UI values: anchored position, canvas-group alpha, colour and fill, slider value, and
// the matching tween-player steps.

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/tween/slider_tweens.h"
#include "platform/tween/tween_player.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace platform {
namespace {

// Both tests drive an Engine by hand in steps of kFrame and compare component values part-way
// through their tweens. Each builds its objects after its own Engine, starts tweens directly or
// through a TweenPlayer, then steps and reads the components back. The frame length is a power of
// two, so whole numbers of frames add up without rounding error.
constexpr double kFrame = 0.125;

TEST(UiTweensTest, EachUiValueMovesAndTheTweenDiesWithItsComponent) {
  Engine engine;
  ui::RectTransform* panel = ui::RectTransform::Create("panel");
  panel->SetAnchoredPosition({0, 1900});
  auto* group = panel->gameObject().AddComponent<ui::CanvasGroup>();
  auto* image = panel->gameObject().AddComponent<ui::Image>();
  image->SetColor(Color::black);
  auto* slider = ui::RectTransform::Create("bar")->gameObject().AddComponent<ui::Slider>();
  int told = 0;
  slider->onValueChanged.AddListener([&](float) { ++told; });
  group->alpha = 0;
  Tweens::AnchorPosY(*panel, 300, 1).SetEase(Ease::Linear);
  Tweens::Alpha(*group, 1, 1).SetEase(Ease::Linear);
  Tweens::ColorOf(*image, Color::white, 1).SetEase(Ease::Linear);
  Tweens::FillAmount(*image, 0.5f, 1).SetEase(Ease::Linear);
  Tweens::SliderValue(*slider, 1, 1).SetEase(Ease::Linear);
  // Four frames of 0.125 s are half of each one-second tween: y is 1900 + (300 - 1900) * 0.5 =
  // 1100, and a fill going from 1 to 0.5 stands at 0.75.
  for (int i = 0; i < 4; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 1100);
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  // The slider's value moves in each of the four frames, and each move must reach the listener
  // once.
  EXPECT_EQ(told, 4);
  EXPECT_TRUE(Tweens::IsTweening(group));
  Destroy(group);
  engine.Step(kFrame);
  EXPECT_FALSE(Tweens::IsTweening(group));
  // At 0.625 s the image's colour and fill tweens both still run, and Kill returns how many it
  // ended.
  EXPECT_EQ(Tweens::Kill(image), 2);
}

TEST(UiTweensTest, PlayerStepsForAlphaAndColour) {
  Engine engine;
  ui::RectTransform* rect = ui::RectTransform::Create("fade");
  auto* group = rect->gameObject().AddComponent<ui::CanvasGroup>();
  auto* image = rect->gameObject().AddComponent<ui::Image>();
  auto* player = rect->gameObject().AddComponent<TweenPlayer>();
  player->SetDuration(0.5f);
  player->AddStep(*rect->gameObject().AddComponent<CanvasGroupAlphaStep>(0.0f, 1.0f));
  player->AddStep(*rect->gameObject().AddComponent<GraphicColorStep>(Color::clear, Color::white));
  player->PlayForward();
  // Two frames are 0.25 s, half of the player's 0.5 s, and both steps run side by side over that
  // same span.
  for (int i = 0; i < 2; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
}

}  // namespace
}  // namespace platform
