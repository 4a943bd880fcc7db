#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Steps the routines of a world.
class Scheduler {
 public:
  RoutineHandle Start(Routine routine, Component& owner);

  /// Resumes the routines whose wait is over, apart from those that wait for the end of the frame.
  void Step();
  void StepEndOfFrame();

  /// Frees the routines that have been stopped. None of them may be on the stack.
  void Sweep();

 private:
  bool ResumeEach(bool (*isDue)(const Task&));
  void ResumeFollowers();
  void Resume(std::shared_ptr<Task> task);

  std::vector<std::shared_ptr<Task>> waiting;  ///< In the order their waits began.
};

}  // namespace engine
