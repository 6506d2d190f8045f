#pragma once
// TriggerReceiver2D: implemented by components that want to hear of 2D trigger contacts of the
// 2D colliders on their object. The rules are those of TriggerReceiver (trigger_receiver.h) with
// Collider2D and Rigidbody2D: a pair counts when one of its colliders is a trigger and one of its
// objects has a Rigidbody2D (of any body type, so a kinematic body meets static triggers).

namespace platform {

class Collider2D;

class TriggerReceiver2D {
 public:
  virtual ~TriggerReceiver2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

}  // namespace platform
