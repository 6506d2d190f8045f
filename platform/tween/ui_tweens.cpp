/*
 * Builds tweens of UI values by handing To a getter and a setter that capture the component by
 * reference, with the same component passed as the tween's target. The target ties the tween to
 * the component, which matters because the captured reference must not be used after the component
 * is gone. The two step classes at the end keep no reference: they look their component up on each
 * read and write, and so tolerate its absence.
 */
#include "platform/tween/ui_tweens.h"

#include "platform/game_object.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace Tweens {

Tween AnchorPos(ui::RectTransform& rect, Vector2 end, float seconds) {
  return To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                     [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, end, seconds, &rect);
}

// The setter rereads y at each write, so a tween of x and one of y can run on the same rectangle
// without undoing each other. AnchorPos writes both axes and would overwrite either.
Tween AnchorPosX(ui::RectTransform& rect, float end, float seconds) {
  return To<float>([&rect] { return rect.AnchoredPosition().x; },
                   [&rect](float v) { rect.SetAnchoredPosition({v, rect.AnchoredPosition().y}); }, end, seconds,
                   &rect);
}

Tween AnchorPosY(ui::RectTransform& rect, float end, float seconds) {
  return To<float>([&rect] { return rect.AnchoredPosition().y; },
                   [&rect](float v) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, v}); }, end, seconds,
                   &rect);
}

Tween Alpha(ui::CanvasGroup& group, float end, float seconds) {
  return To<float>([&group] { return group.alpha; }, [&group](float v) { group.alpha = v; }, end, seconds, &group);
}

Tween Alpha(ui::Graphic& graphic, float end, float seconds) {
  return To<float>([&graphic] { return graphic.GetColor().a; },
                   [&graphic](float v) {
                     // Rereading the colour at each write keeps any red, green or blue set by
                     // other code while the alpha is running.
                     Color c = graphic.GetColor();
                     c.a = v;
                     graphic.SetColor(c);
                   },
                   end, seconds, &graphic);
}

// Writes all four channels, so it competes with an Alpha tween running on the same graphic.
Tween ColorOf(ui::Graphic& graphic, Color end, float seconds) {
  return To<Color>([&graphic] { return graphic.GetColor(); }, [&graphic](Color c) { graphic.SetColor(c); }, end,
                   seconds, &graphic);
}

Tween FillAmount(ui::Image& image, float end, float seconds) {
  return To<float>([&image] { return image.FillAmount(); }, [&image](float v) { image.SetFillAmount(v); }, end,
                   seconds, &image);
}

}  // namespace Tweens

float CanvasGroupAlphaStep::Current() const {
  auto* group = GetComponent<ui::CanvasGroup>();
  return group ? group->alpha : 0.0f;
}

void CanvasGroupAlphaStep::SetCurrent(float value) {
  if (auto* group = GetComponent<ui::CanvasGroup>()) group->alpha = value;
}

Color GraphicColorStep::Current() const {
  auto* graphic = GetComponent<ui::Graphic>();
  return graphic ? graphic->GetColor() : Color::clear;
}

void GraphicColorStep::SetCurrent(Color value) {
  if (auto* graphic = GetComponent<ui::Graphic>()) graphic->SetColor(value);
}

}  // namespace platform
