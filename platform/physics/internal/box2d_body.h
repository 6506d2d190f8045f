#pragma once
// The Box2D body of an object in the current 2D world, for Rigidbody2D. Internal to
// platform/physics.

class b2Body;

namespace platform {

class GameObject;

// nullptr when there is no 2D world or the object has no body in it.
b2Body* Box2DBodyOf(const GameObject& object);

}  // namespace platform
