// InputSystemWarning: an empty marker component; it does nothing.
#pragma once

#include "platform/component.h"

class InputSystemWarning : public platform::Component {};
