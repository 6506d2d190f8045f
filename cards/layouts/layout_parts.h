// Shared pieces of the card screens' layouts: the screen root, its title bar under the HUD band,
// its bottom bar, a full-screen pointer catcher and small placing helpers. Internal to the
// card layouts.
#pragma once

#include <string>

#include "framework/ui/ui_factory.h"

namespace CardLayouts::Parts {

using namespace Tolm::Ui;

inline constexpr float kWidth = 540, kHeight = 960;
inline constexpr float kHudBand = 84;  // the gold and gem counters sit above every screen
inline constexpr float kBottomBar = 96;

// A 540 x 960 root stretched over its parent, with the screen backdrop when asked.
RectTransform* ScreenRoot(Transform* parent, const std::string& name, bool withBackground);
// A clear full-screen pointer target (it keeps taps off the 3D scene behind the screen).
RectTransform* PointerCatcher(RectTransform* root);
// A title bar under the HUD band: a header panel with the label, `height` high.
Text* TitleBar(RectTransform* root, const std::string& text, float height = 64);
// A bar along the bottom edge, `kBottomBar` high.
RectTransform* BottomBar(RectTransform* root);
// Anchors `rect` at a point of its parent (fractions) and puts its centre `offset` from it.
void AnchorAt(RectTransform* rect, Vector2 anchor, Vector2 offset, Vector2 size);
// Puts `rect` between two anchor points of its parent.
RectTransform* Between(RectTransform* rect, Vector2 min, Vector2 max);
// A button `size` large.
ButtonView SizedButton(Transform* parent, const std::string& text, std::string_view variation, const std::string& name,
                       Vector2 size);

}  // namespace CardLayouts::Parts
