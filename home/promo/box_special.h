// BoxSpecial: the special box's offer popup; its layout shows the content.
#pragma once

#include "home/promo/base_promo.h"

class BoxSpecial : public BasePromo {};
