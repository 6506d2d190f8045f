// CardSceneLayout: where the 3D parts of the card screens stand in the main scene: the card
// parent of the pack opening, the pack anchor, the camera's main pose that sees both face on, and
// the collection room behind them. Start-up gives the camera rig these values (its initial pose
// and its pack anchor); tests and the gallery build the same scene from them.
//
// A dealt card is 2 x 2.9 units, 10 units in front of the camera (a quarter of the screen's
// height). The camera looks 1.8 units below the card parent, so the cards stand in the upper half
// of the screen and the fan of four (3.3 units below the parent, at half size) sits above the card
// box screen's buttons. The room is a wall of shelves 150 units further on, face on to the camera.
#pragma once

#include "platform/math/vector3.h"

namespace CardSceneLayout {

// The parent of every revealed card ("ParrentCardPack").
inline constexpr platform::Vector3 kCardParentPosition{120.0f, 65.0f, -115.0f};
inline constexpr platform::Vector3 kCardParentRotation{15.0f, 0.0f, 0.0f};
// Where opened packs appear (the camera rig's pointSpawnCardPack): where the cards come out.
inline constexpr platform::Vector3 kPackAnchor{120.0f, 65.0f, -115.0f};
// The camera's main pose: 10 units back along the card parent's forward axis and 1.8 units down
// along its up axis, looking the same way as the parent.
inline constexpr platform::Vector3 kCameraMainPosition{120.0f, 65.8494f, -125.1251f};
inline constexpr platform::Vector3 kCameraMainRotation{15.0f, 0.0f, 0.0f};
inline constexpr float kCameraFieldOfView = 60.0f;

// A card's quad at scale 1.
inline constexpr float kCardWidth = 2.0f;
inline constexpr float kCardHeight = 2.9f;
// A pack's body.
inline constexpr float kPackWidth = 2.6f;
inline constexpr float kPackHeight = 3.8f;

// The collection room: the centre of its wall, face on to the main camera (the same rotation).
inline constexpr platform::Vector3 kRoomPosition{120.0f, 27.0267f, 19.7637f};
inline constexpr platform::Vector3 kRoomRotation{15.0f, 0.0f, 0.0f};
// A shelf card in the room.
inline constexpr float kShelfCardWidth = 7.0f;
inline constexpr float kShelfCardHeight = 10.0f;

}  // namespace CardSceneLayout
