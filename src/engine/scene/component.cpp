/*
 * Turns the state of a node and a component's own switch into hook calls. `Refresh` compares what
 * should run with what does, and calls hooks only for the difference, so it may be called
 * repeatedly; `Finish` uses it for the last disable.
 */
#include "engine/scene/component.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Describe(Fields<Component>& fields) {
  fields.Optional("enabled", &Component::isEnabled);
  fields.Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
  isEnabled = value;
  // Before creation only the flag is kept; the first `Refresh` on an active node reads it.
  if (isCreated) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node->IsActive() || isFinished) {
    LogWarning("{} ({}): a routine cannot start on an inactive node", node->Path(),
               NameOf(typeid(*this)));
    return {};
  }
  return World::Current().scheduler.Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : routines) routine.Stop();
  routines.clear();
}

void Component::DestroyComponent() { World::Current().doomed.push_back({this}); }

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& failure) {
    LogError("{} ({}): {}", node->Path(), NameOf(typeid(*this)), failure.what());
  }
}

/// Runs the hooks that bring it in line with its node and its own switch.
void Component::Refresh() {
  if (node->IsActive() && !isCreated && !isFinished) {
    // Set before the hook, which may itself call `SetEnabled` and so re-enter here.
    isCreated = true;
    Call(&Component::OnCreate);
  }

  // Worked out after `OnCreate`, which may have switched the node or component off.
  const bool shouldRun = node->IsActive() && isEnabled && !isFinished;
  if (shouldRun == isRunning) return;
  isRunning = shouldRun;
  if (isRunning) World::Current().Schedule(*this);
  Call(isRunning ? &Component::OnEnable : &Component::OnDisable);
}

/// Runs its last hooks.
void Component::Finish() {
  if (isFinished) return;
  isFinished = true;
  StopAllRoutines();
  // With `isFinished` set, this can only disable.
  Refresh();
  if (isCreated) Call(&Component::OnDestroy);
}

}  // namespace engine
