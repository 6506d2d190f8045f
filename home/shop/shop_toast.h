// ShopToast: the shop's short notices: 2 s on screen, rising 150 units from 100 below the middle.
#pragma once

#include <string>

#include "framework/dialog/dialog_manager.h"

namespace ShopToast {

inline void Show(const std::string& message) { Tolm::DialogManager::ShowNotification(message, 2.0f, -100.0f, 150.0f); }

}  // namespace ShopToast
