// What a player could tap right now: every active, interactable button under an active, enabled
// canvas whose centre is on the screen and reaches it (the topmost pointer target there is the
// button or something inside it), the scene objects a tap reaches through the main camera's ray
// (path "world:..."), and the name of the screen (the active scene and the set of
// active dialogs).
#pragma once

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/math/vector2.h"

namespace playthrough {

struct Tappable {
    platform::Ref<platform::GameObject> object;
    platform::Vector2 at;  // screen point of the tap
    std::string path;      // "Dialog/Panel/BtnClose", for the policy and the summary
};

// `refused`, when given, gets "path: why" for each active button that cannot be tapped.
std::vector<Tappable> TappableButtons(std::vector<std::string>* refused = nullptr);

// "Main: HomeUI+SettingDialog"; "Splash: -" before the dialog manager exists.
std::string ScreenName();

}  // namespace playthrough
