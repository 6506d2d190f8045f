// BuypackCardDialog: a dialog with nothing of its own beyond the dialog base.
#pragma once

#include "framework/dialog/dialog.h"

class BuypackCardDialog : public Tolm::Dialog {};
