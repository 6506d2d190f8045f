// CardGameTemplates: the scene objects of the four card games, one template builder per game,
// registered under the asset addresses the loader creates them from (MiniGameAddress).
//
//   CardGameTemplates::Register(engine.Templates());   // MiniGameTemplates::Register does it
//
// Each builder lays out its game's scene with the shared world parts (physics layers, themed
// quads, the ground, card and hand templates) and wires the references its controller receives;
// the behaviour lives in the game's own files. The layouts are seen through the camera pose each
// game keeps in TargetCam, for the 9:16 portrait screen.
#pragma once

#include "platform/game_object.h"
#include "platform/templates.h"

namespace CardGameTemplates {

// The combine game: ground, 2 x 2 holder, spawn point, piece and whole-card templates.
platform::GameObject* BuildCombineCardController();
// The memorize game: the grid's parent and the card template.
platform::GameObject* BuildMemorizeCardController();
// The match game: ground, seven-slot tray, spawn point and card template.
platform::GameObject* BuildMatchCardController();
// The sort game: the board, the holder and card templates.
platform::GameObject* BuildSortCardController();

// Registers the four builders at the card games' addresses.
void Register(platform::Templates& templates);

}  // namespace CardGameTemplates
