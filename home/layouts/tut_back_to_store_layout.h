// The result screens' back-to-store hand (TutBackToStore): a dimmed layer over the whole screen
// with the store button and the home button in one place, of which InitTut shows one. Built
// hidden under `parent`; shown by its InitTut.
#pragma once

#include "home/hub/tutorial_home_ui.h"
#include "platform/transform.h"

namespace HomeLayouts {

TutBackToStore* BuildTutBackToStore(platform::Transform* parent);

}  // namespace HomeLayouts
