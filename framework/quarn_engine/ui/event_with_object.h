// EventWithObject: a scene event that carries one object. Item views fire it with their datum (a
// std::any holding the item's data type) or with themselves (a std::any holding the item as a
// platform::Object*); listeners std::any_cast to what they expect.
#pragma once

#include <any>

#include "platform/ui/ui_event.h"

class EventWithObject : public platform::ui::UiEvent<std::any> {};
