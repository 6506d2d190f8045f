// ExcelReader: a marker component some scene objects carry; it has no fields or behaviour.
#pragma once

#include "platform/component.h"

class ExcelReader : public platform::Component {};
