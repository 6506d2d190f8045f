#pragma once
// Tweens of UI components: anchored position, canvas-group alpha, a graphic's colour and alpha, an
// image's fill amount. Each is tied to the component it animates (the rectangle for anchored
// positions), so destroying it drops the tween and Tweens::Kill(&component) stops it.
//
//     Tweens::AnchorPosY(*panel, 280, 0.65f).SetEase(Ease::InOutBack).SetIgnoreTimeScale();
//     Tweens::Alpha(*group, 1, 0.25f);
//     Tweens::FillAmount(*bar, 0.5f, 0.3f);
//
// The slider tween is in slider_tweens.h. The steps for tween players of the same values are
// CanvasGroupAlphaStep and GraphicColorStep below.

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/tween/from_to_step.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace Tweens {

Tween AnchorPos(ui::RectTransform& rect, Vector2 end, float seconds);
Tween AnchorPosX(ui::RectTransform& rect, float end, float seconds);
Tween AnchorPosY(ui::RectTransform& rect, float end, float seconds);
Tween Alpha(ui::CanvasGroup& group, float end, float seconds);
// The colour's alpha only.
Tween Alpha(ui::Graphic& graphic, float end, float seconds);
Tween ColorOf(ui::Graphic& graphic, Color end, float seconds);
Tween FillAmount(ui::Image& image, float end, float seconds);

}  // namespace Tweens

// Tween-player step of the canvas group on its own object (none there: the step does nothing).
class CanvasGroupAlphaStep final : public FromToStep<float> {
 public:
  CanvasGroupAlphaStep() = default;
  CanvasGroupAlphaStep(float start, float end) : FromToStep<float>(start, end) {}
  float Current() const override;
  void SetCurrent(float value) override;
};

// Tween-player step of the colour of the graphic on its own object.
class GraphicColorStep final : public FromToStep<Color> {
 public:
  GraphicColorStep() = default;
  GraphicColorStep(Color start, Color end) : FromToStep<Color>(start, end) {}
  Color Current() const override;
  void SetCurrent(Color value) override;
};

}  // namespace platform
