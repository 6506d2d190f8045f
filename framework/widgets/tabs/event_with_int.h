// EventWithInt: a scene event that carries one 32-bit integer (a tab index, a page number).
#pragma once

#include <cstdint>

#include "platform/ui/ui_event.h"

class EventWithInt : public platform::ui::UiEvent<std::int32_t> {};
