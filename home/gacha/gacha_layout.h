// GachaLayouts: the templates of the recruit popup and the gacha tutorial overlay, apart from their
// behaviour. Each builds under `parent` (none for a dialog template), hidden, on a 540 x 960 root
// whose top band is left to the HUD counters.
//
//   templates.Register("Dialog/GachaDialog", [] { return &GachaLayouts::BuildGachaDialog()->gameObject(); });
#pragma once

#include "home/gacha/gacha_dialog.h"
#include "home/gacha/tutorial_gacha.h"

namespace platform {
class Templates;
class Transform;
}  // namespace platform

namespace GachaLayouts {

GachaDialog* BuildGachaDialog(platform::Transform* parent = nullptr);
TutorialGacha* BuildTutorialGacha(platform::Transform* parent = nullptr);
// Registers the popup at "Dialog/GachaDialog".
void Register(platform::Templates& templates);

}  // namespace GachaLayouts
