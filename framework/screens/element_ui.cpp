/*
 * Switches an element by the active state of its game object.
 */
#include "framework/screens/element_ui.h"

#include "platform/game_object.h"

void ElementUI::Show() { gameObject().SetActive(true); }

void ElementUI::Hide() { gameObject().SetActive(false); }
