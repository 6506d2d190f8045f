// RunnerTemplates: the scene objects of the card-evolution runner: its six track variants,
// registered at the runner's addresses (MiniGameAddress::RunnerAddress), and its sky at the
// resource path "skybox". Each track is built from its row of RunnerTrackLayout (the pick-ups,
// gates, saws and obstacles along it) with the same player, camera rig, finish duel and screen.
//
//   RunnerTemplates::Register(engine.Templates());   // MiniGameTemplates::Register does it
//
// Geometry: the track runs along +z from the origin, 5 units wide; the card rides 1 unit above it
// and steers within limitX of the middle; the camera rig rides behind and above the card. The
// finish duel stands beyond the finish line in the finish's own units (scaled by kFinishScale):
// the player's card at z 0.15, the enemy's at z kEnemyCardZ, each creature behind its card, seen
// from the rig's duel pose on the track's right.
#pragma once

#include <cstdint>

#include "platform/game_object.h"
#include "platform/templates.h"

namespace RunnerTemplates {

inline constexpr const char* kSkyboxPath = "skybox";

// Track variant `track` (1 to 6).
platform::GameObject* BuildTrack(int32_t track);
// The sky: walls and a floor far around the track, in the theme's background colours.
platform::GameObject* BuildSkybox();

// Registers the six tracks and the sky.
void Register(platform::Templates& templates);

}  // namespace RunnerTemplates
