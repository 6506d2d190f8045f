// GameSeams: every seam the game's libraries declare for the start-up to fill (GameStartUp::
// InstallSeams, the splash scene's kit wiring, the stores' start-up hook), read back from where
// each library looks for it in the running game. A seam a library adds is listed here too, so
// the main-scene test that checks each holds the game's own implementation sees it.
//
//   for (const GameSeam& seam : InstalledSeams()) if (!seam.installed) std::cerr << seam.name;
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

struct GameSeam {
    std::string name;                            // e.g. "GameBattleManager::shell.ads"
    const std::type_info* installed = nullptr;   // the installed object's own type; null: empty
};

// The seams of the loaded scenes, in a fixed order. The kit's wiring (VexloSDK) is read when the
// kit is present, else listed empty.
std::vector<GameSeam> InstalledSeams();
