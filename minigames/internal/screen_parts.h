// Layout pieces the mini-game screens share, made with the theme's widget factory (Tolm::Ui):
// a dialog root, the dimmed backdrop, the centred popup, and the star and coin rows. Every piece is
// placed by anchors on the 540 x 960 canvas the screens are laid out for.
#pragma once

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style_box_graphic.h"
#include "platform/ui/text.h"

namespace MiniGameScreenParts {

// A dialog's root rectangle: the 540 x 960 screen, centred on its parent, saved hidden like every
// dialog template. Its size is set before any child is anchored to its edges.
platform::ui::RectTransform* DialogRoot(const std::string& name);
// The dimmed backdrop ("panel" "overlay") over the whole root; `blocksPointer` keeps taps from
// reaching what lies below.
platform::ui::StyleBoxGraphic* Backdrop(platform::Transform* root, bool blocksPointer, const char* variation = "overlay");
// The centred popup panel ("panel" "popup") of `size`, with its title at the top.
platform::ui::RectTransform* Popup(platform::Transform* root, platform::Vector2 size, const std::string& title);
// A row of `count` star icons centred at `y` in `parent`, `size` each, each over an empty slot.
std::vector<platform::Ref<platform::ui::Image>> StarRow(platform::Transform* parent, int count, float y, float size);
// A coin icon with an amount label beside it, centred at `y`; returns the label (the "gold" text
// style at the "title" font size).
platform::ui::Text* CoinRow(platform::Transform* parent, float y);
// Places `rect` at `position` from its parent's centre with `size` (its anchors centred).
void Place(platform::ui::RectTransform* rect, platform::Vector2 position, platform::Vector2 size);
// Anchors `rect` to a point of its parent (0..1 on each axis) at `offset` from it.
void Anchor(platform::ui::RectTransform* rect, platform::Vector2 anchor, platform::Vector2 offset);

}  // namespace MiniGameScreenParts
