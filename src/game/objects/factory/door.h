#pragma once

#include <vector>

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Collider;
}

namespace objects {

/// A sliding double door. It opens while the player or a character stands in its trigger, and
/// closes behind the last, unless it is locked; while locked, its lock sign shows. Locking never
/// moves the leaves. It saves nothing.
class Door : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Fields<Door>& fields);

  bool IsLock() const { return isLock; }
  bool IsOpen() const { return isOpen; }

  void Lock();
  /// Opens at once for anyone who is already waiting in it.
  void Unlock();

 private:
  static constexpr float kMoveSeconds = 1;

  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Only people count: a collider tagged so, or one on a body that is.
  static bool IsPerson(const engine::Collider& collider);
  bool AnyoneInside();
  void Move(bool open);
  engine::Routine Slide(engine::Vector3 leftTarget, engine::Vector3 rightTarget);

  engine::Ref<engine::Node> leftDoor;  ///< Either leaf may be left out.
  engine::Ref<engine::Node> rightDoor;
  engine::Vector3 leftDoorMovePoisition{0, 0, -1.8f};  ///< How far each leaf slides, locally.
  engine::Vector3 rightDoorMovePosition{0, 0, 1.8f};
  engine::Ref<engine::Node> lockGO;  ///< Shown while locked.
  bool isLock = false;               ///< As it starts.

  bool isOpen = false;
  std::vector<engine::Ref<engine::Collider>> colliders;  ///< The people inside it now.
  engine::Vector3 leftDoorPosition{};                    ///< The leaves, shut.
  engine::Vector3 rightDoorPosition{};
  engine::RoutineHandle moving;
};

}  // namespace objects
