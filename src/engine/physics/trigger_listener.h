#pragma once

namespace engine {

class Collider;

/// For a component that wants to know when two colliders begin and cease to overlap, one of them at
/// least being a trigger. It hears of the colliders on its own node and, if that node has a `Body`,
/// of the body's colliders below it. The colliders of one body do not touch each other.
///
/// Reports come in the fixed step: all exits, then all entries, oldest collider first. Overlaps
/// that exist when a collider is enabled count as entries. A collider that is disabled or destroyed
/// leaves without an exit, and enters anew when it comes back. A listener may change anything.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace engine
