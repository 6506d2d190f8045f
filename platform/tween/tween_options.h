#pragma once
// Small enumerations of the tween library (tween.h).

namespace platform {

// How a looping tween starts its next cycle.
enum class LoopType {
  Restart,      // from the start value again
  Yoyo,         // back toward the start value, then forward again, ...
  Incremental,  // on from where the last cycle ended, by the same change
};

// In which pass of the frame a tween advances.
enum class TweenUpdate {
  Normal,  // after the components' Update
  Late,    // after the components' LateUpdate
  Fixed,   // on every fixed step, by the fixed delta (with the physics)
};

// How a rotation tween given Euler angles turns.
enum class RotateMode {
  Fast,           // by the shortest way to the target orientation
  FastBeyond360,  // through every degree from the start angles to the given ones (720 = two turns)
};

}  // namespace platform
