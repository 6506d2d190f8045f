// The splash scene's template: its own canvas above everything of the main scene (the main scene
// loads beneath it), the game's title, the progress bar and the "Loading" label.
#pragma once

#include "home/startup/splash_manager.h"

namespace HomeLayouts {

// The canvas's place in the draw order: above the main scene's canvases.
inline constexpr int kSplashSortingOrder = 100;

// Builds the splash canvas as a root of the active scene and returns its behaviour, wired.
_Game::Scripts::Manager::SplashManager* BuildSplash();

}  // namespace HomeLayouts
