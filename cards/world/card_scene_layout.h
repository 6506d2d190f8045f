// CardSceneLayout: where the 3D parts of the card screens stand in the main scene: the card
// parent of the pack opening, the pack anchor, the camera's main pose that sees both face on, and
// the collection room behind them. Start-up gives the camera rig these values (its initial pose
// and its pack anchor); tests and the gallery build the same scene from them.
//
// A dealt card is 2 x 2.9 units, 8 units in front of the camera (a third of the screen's height),
// so the fan of four (1.25 units apart at half size) spans the screen's width. The camera looks
// 2.04 units below the card parent, so the cards stand in the upper half of the screen and the fan
// (3.3 units below the parent) sits between the fill-all button and the card box screen's buttons.
// Cards in a stack are kDepthStep apart in depth (one step per zOder). The room is a wall of
// shelves 150 units further on, face on to the camera.
#pragma once

#include "platform/math/vector3.h"

namespace CardSceneLayout {

// The parent of every revealed card ("ParrentCardPack").
inline constexpr platform::Vector3 kCardParentPosition{120.0f, 65.0f, -115.0f};
inline constexpr platform::Vector3 kCardParentRotation{15.0f, 0.0f, 0.0f};
// Where opened packs appear (the camera rig's pointSpawnCardPack): where the cards come out.
inline constexpr platform::Vector3 kPackAnchor{120.0f, 65.0f, -115.0f};
// The camera's main pose: 8 units back along the card parent's forward axis and 2.04 units down
// along its up axis, looking the same way as the parent.
inline constexpr platform::Vector3 kCameraMainPosition{120.0f, 65.1001f, -123.2554f};
inline constexpr platform::Vector3 kCameraMainRotation{15.0f, 0.0f, 0.0f};
inline constexpr float kCameraFieldOfView = 60.0f;

// A card's quad at scale 1.
inline constexpr float kCardWidth = 2.0f;
inline constexpr float kCardHeight = 2.9f;
// One zOder step of a card stack, in depth.
inline constexpr float kDepthStep = 0.12f;
// A pack's body.
inline constexpr float kPackWidth = 2.3f;
inline constexpr float kPackHeight = 3.3f;

// The collection room: the centre of its wall, face on to the main camera (the same rotation).
inline constexpr platform::Vector3 kRoomPosition{120.0f, 26.2772f, 21.6335f};
inline constexpr platform::Vector3 kRoomRotation{15.0f, 0.0f, 0.0f};
// A shelf card in the room.
inline constexpr float kShelfCardWidth = 7.0f;
inline constexpr float kShelfCardHeight = 10.0f;

}  // namespace CardSceneLayout
