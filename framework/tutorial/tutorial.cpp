#include "framework/tutorial/tutorial.h"

#include "platform/game_object.h"

void Tutorial::InitTut(Callback cb, ETutorial et) {
    (void)et;  // the kind is for derived hands
    if (cb) cb();
}

void Tutorial::Show() { gameObject().SetActive(true); }

void Tutorial::Hide() { gameObject().SetActive(false); }
