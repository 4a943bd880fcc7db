#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace engine {

/// A piece of behaviour on a node.
///
/// Its life: `OnCreate` when the node is first active, inside the call that activates, copies or
/// loads it; `OnEnable`; `Start` before its first update; the per-frame hooks; `OnDisable`; and
/// `OnDestroy`, if it was ever created. A whole scene or copy exists, with its fields set, before
/// the first of these runs, and they run in scene order. A hook that throws is logged with the
/// node's path, and the frame goes on. Constructors do nothing: templates have components too.
class Component : public Object {
 public:
  using DescribedRoot = Component;
  static void Describe(Fields<Component>& fields);

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node; }

  /// The first component on the same node that is a `T`.
  template <class T>
  Ref<T> GetComponent() const {
    return node->Get<T>();
  }

  /// The component's own switch. Switching it off does not stop its routines.
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool value);

  /// Whether it is between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return isRunning; }

  /// Runs `routine` up to its first wait. It stops for good when the node is deactivated or this
  /// component destroyed, and does not start at all on a node that is not active.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Takes this component off its node at the end of the frame.
  void DestroyComponent();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // These reach every created component on an active node.
  virtual void OnFocusGained() {}
  virtual void OnSceneLoaded() {}  ///< After the new scene's create and enable hooks.
  virtual void OnQuit() {}         ///< Before anything is destroyed.

 private:
  friend class Node;
  friend class Scheduler;
  friend class World;

  // The per-frame hooks. One that is not overridden takes itself off the frame loop's list.
  enum FrameHook : std::uint8_t { kFixedHook, kUpdateHook, kLateHook, kFrameHookCount };
  virtual void FixedStep() { isUnused[kFixedHook] = true; }
  virtual void Update() { isUnused[kUpdateHook] = true; }
  virtual void LateUpdate() { isUnused[kLateHook] = true; }

  /// The node's world pose has changed, for the first time since anyone read it. Only take note:
  /// more changes may follow, and the tree must not be altered from here.
  virtual void OnMoved() {}

  void Call(void (Component::*hook)());
  void Refresh();
  void Finish();

  Node* node = nullptr;
  std::vector<RoutineHandle> routines;
  bool isEnabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isStarted = false;
  bool isFinished = false;
  bool isUnused[kFrameHookCount] = {};
  bool isListed[kFrameHookCount] = {};
};

/// A copy of the node that `original` is on, as `Node::Instantiate` makes it, and that component.
template <class T, class... Placement>
Ref<T> Instantiate(Ref<T> original, Placement&&... placement) {
  return original->GetNode().Instantiate(std::forward<Placement>(placement)...)->template Get<T>();
}

namespace detail {
std::vector<Ref<Component>> FindComponents(bool (*fits)(Component&), bool includeInactive,
                                           bool onlyFirst);

template <class T>
bool IsA(Component& component) {
  return dynamic_cast<T*>(&component) != nullptr;
}
}  // namespace detail

/// The oldest `T` on an active node anywhere in the world, even if its hooks have not run yet.
template <class T>
Ref<T> FindComponent() {
  const auto found = detail::FindComponents(&detail::IsA<T>, false, true);
  return found.empty() ? nullptr : found.front().template As<T>();
}

/// Every `T` in the world, oldest first.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> result;
  for (const auto& each : detail::FindComponents(&detail::IsA<T>, search == Search::All, false)) {
    result.push_back(each.template As<T>());
  }
  return result;
}

}  // namespace engine
