// GemSale: the limited-time gem sale's offer popup; its layout shows the content.
#pragma once

#include "home/promo/base_promo.h"

class GemSale : public BasePromo {};
