// What a player could do right now, and how it is done through the real pointer path:
// - taps on every active, interactable button under an active, enabled canvas whose centre is on
//   the screen and reaches it (the topmost pointer target there is the button or something inside
//   it);
// - drags across every scroll view (carousels, lists) that has content hidden on a side, one per
//   such side, started where the view takes the pointer ("drag left:Canvas/Hub/Carousel");
// - taps on the scene objects a tap reaches through the main camera's ray: every collider whose
//   nearest ray hit at its projected centre is itself ("world:Room/Shelf");
// - drags over the scene objects read by the whole-screen pointer: a card pack not yet torn (a
//   vertical drag, either way) and a dealt card waiting for its swipe (a horizontal one)
//   ("drag down:world:CardPack");
// and the name of the screen (the active scene and the set of active dialogs).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/math/vector2.h"

namespace playthrough {

struct Tappable {
    enum class Gesture { Tap, Drag };
    platform::Ref<platform::GameObject> object;
    platform::Vector2 at;  // screen point of the tap, or where a drag is pressed
    std::string path;      // "Dialog/Panel/BtnClose", for the policy and the summary
    Gesture gesture = Gesture::Tap;
    platform::Vector2 to;  // where a drag is released
};

// Frames a drag moves over between its press and its release.
inline constexpr int kDragMoveFrames = 5;

// `refused`, when given, gets "path: why" for each active button that cannot be tapped.
std::vector<Tappable> TappableButtons(std::vector<std::string>* refused = nullptr);

// Does `action` through the input state: a tap presses on one frame and releases on the next; a
// drag presses, moves in kDragMoveFrames even steps (one frame each) and releases at its end.
// `frame` steps the game one frame.
void Perform(const Tappable& action, const std::function<void()>& frame);

// "Main: HomeUI+SettingDialog"; "Splash: -" before the dialog manager exists.
std::string ScreenName();

}  // namespace playthrough
