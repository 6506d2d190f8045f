#pragma once
// TriggerReceiver: implemented by components that want to hear of trigger contacts of the colliders
// on their object.
//
// When two colliders start to overlap and at least one of them is a trigger and at least one has a
// Rigidbody, every active and enabled TriggerReceiver on either object hears OnTriggerEnter with
// the other collider, then OnTriggerStay on every fixed step while they overlap, then
// OnTriggerExit once when they part. A pair whose collider is disabled or destroyed ends without
// an exit. Contacts are reported after the physics step, in the FixedStep phase.
//
//     class PlayerCollisions : public Component, public TriggerReceiver {
//       void OnTriggerEnter(Collider& other) override { if (other.gameObject().CompareTag("Gate")) ... }
//     };

namespace platform {

class Collider;

class TriggerReceiver {
 public:
  virtual ~TriggerReceiver() = default;
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace platform
