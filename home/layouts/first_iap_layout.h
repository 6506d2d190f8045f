// The first-purchase track's templates: the dialog (a window sliding over a dim layer: the three
// day cells on a progress bar, the buy and claim buttons, the close button) with its card choice
// and its reward information popup, and the home screen's button of the track. Built hidden under
// `parent`; each returns its behaviour, wired.
#pragma once

#include "home/first_purchase/first_iap_dialog.h"
#include "home/first_purchase/first_iap_promo_btn.h"
#include "platform/transform.h"

namespace HomeLayouts {

FirstIAPDialog* BuildFirstIAPDialog(platform::Transform* parent);
// A button `size` large at the top-left of `parent`, `offset` in from its corner.
FirstIAPPromoBtn* BuildFirstIAPPromoButton(platform::Transform* parent, platform::Vector2 offset, platform::Vector2 size);

}  // namespace HomeLayouts
