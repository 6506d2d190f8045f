// The HUD's templates: the gold, gem and ticket counters along the top edge, and the overlays
// (loading overlay, ad-break card, toast). Each builder returns the template's root, hidden, with
// its behaviour wired; start-up registers them as "Dialog/<TypeName>" (the toast at
// "View/UI/NotificationDialog").
#pragma once

#include "platform/game_object.h"

namespace HomeLayouts {

platform::GameObject* BuildGoldUI();
platform::GameObject* BuildGemUI();
platform::GameObject* BuildTicketUI();
platform::GameObject* BuildWaitingDialog();
platform::GameObject* BuildAdsBreakDialog();
platform::GameObject* BuildNotificationDialog();

}  // namespace HomeLayouts
