// SpecialDealDialog: a dialog with nothing beyond the dialog base; no screen opens it (the hub's
// offers are the promotion popups).
#pragma once

#include "framework/dialog/dialog.h"

class SpecialDealDialog : public Tolm::Dialog {
public:
    SpecialDealDialog() = default;
    SpecialDealDialog(const SpecialDealDialog& other) = default;
};
