#include "engine/scene/routine.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// A started routine, with those that are nested in it.
struct Task {
  Routine outermost;
  std::coroutine_handle<Routine::promise_type> innermost;
  Component* owner = nullptr;  ///< Stops the task when it is destroyed, and is freed after it.
  Wait wait;
  std::int64_t waitFrame = 0;  ///< When the wait began.
  bool isOver = false;         ///< It has finished or been stopped.
};

namespace {

/// Keeps a wait of a whole number of frames from running one frame longer through rounding.
constexpr double kTimeTolerance = 1e-5;

void LogFailure(const Task& task, const std::exception& failure) {
  const Component& owner = *task.owner;
  LogError("{} (a routine of {}): {}", owner.GetNode().Path(), NameOf(typeid(owner)),
           failure.what());
}

bool IsDueAfterUpdates(const Task& task) {
  if (task.waitFrame == FrameCount()) return false;
  switch (task.wait.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::GameTime:
      return GameTime() + kTimeTolerance >= task.wait.until;
    case Wait::Kind::RealTime:
      return RealTime() + kTimeTolerance >= task.wait.until;
    case Wait::Kind::Condition:
    case Wait::Kind::Routine:
      return task.wait.isOver();
  }
}

}  // namespace

Wait NextFrame() { return {Wait::Kind::Frame}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Seconds(double seconds) { return {Wait::Kind::GameTime, GameTime() + std::fmax(seconds, 0)}; }
Wait RealSeconds(double seconds) {
  return {Wait::Kind::RealTime, RealTime() + std::fmax(seconds, 0)};
}
Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
  const auto running = task.lock();
  return running && !running->isOver;
}

void RoutineHandle::Stop() const {
  if (const auto running = task.lock()) running->isOver = true;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle handle) {
  return {{Wait::Kind::Routine, 0, [handle = std::move(handle)] { return !handle.IsRunning(); }}};
}

bool Routine::promise_type::WaitAwaiter::await_suspend(Frame waiting) {
  Task& task = *waiting.promise().task;
  if (!task.isOver && wait.isOver && wait.isOver()) return false;
  task.innermost = waiting;
  task.wait = std::move(wait);
  task.waitFrame = FrameCount();
  return true;
}

bool Routine::promise_type::NestedAwaiter::await_suspend(Frame outer) {
  promise_type& nested = inner.frame.promise();
  nested.task = outer.promise().task;
  nested.outer = outer;
  inner.frame.resume();
  return !inner.frame.done() || nested.task->isOver;
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
  if (inner.frame.promise().failure) std::rethrow_exception(inner.frame.promise().failure);
}

RoutineHandle Scheduler::Start(Routine routine, Component& owner) {
  const Routine::Frame frame = routine.frame;
  const auto task = std::make_shared<Task>(Task{std::move(routine), frame, &owner});
  frame.promise().task = task.get();

  // The owner knows the routine before it runs, so that its first stretch can stop it too.
  std::erase_if(owner.routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  owner.routines.emplace_back(task);
  Resume(task);
  return RoutineHandle(task);
}

void Scheduler::Step() {
  ResumeEach(IsDueAfterUpdates);
  ResumeFollowers();
}

void Scheduler::StepEndOfFrame() {
  if (ResumeEach([](const Task& task) { return task.wait.kind == Wait::Kind::EndOfFrame; })) {
    ResumeFollowers();
  }
}

void Scheduler::Sweep() {
  // Freed outside the list, since freeing a routine runs the destructors of its locals.
  std::vector<std::shared_ptr<Task>> stopped;
  for (auto& task : waiting) {
    if (task && task->isOver) stopped.push_back(std::move(task));
  }
  std::erase(waiting, nullptr);
}

bool Scheduler::ResumeEach(bool (*isDue)(const Task&)) {
  bool hasResumed = false;
  for (size_t index = 0, count = waiting.size(); index < count; ++index) {
    Task* task = waiting[index].get();
    if (!task || task->isOver) continue;
    try {
      if (!isDue(*task)) continue;
    } catch (const std::exception& failure) {
      LogFailure(*task, failure);
      task->isOver = true;
      continue;
    }
    Resume(std::move(waiting[index]));
    hasResumed = true;
  }
  return hasResumed;
}

/// A routine that waits for another goes on in the frame in which that one ends.
void Scheduler::ResumeFollowers() {
  const auto isDue = [](const Task& task) {
    return task.wait.kind == Wait::Kind::Routine && task.wait.isOver();
  };
  while (ResumeEach(isDue)) {
  }
}

void Scheduler::Resume(std::shared_ptr<Task> task) {
  Routine::Frame frame = task->innermost;
  frame.resume();
  while (frame.done() && frame.promise().outer && !task->isOver) {
    frame = frame.promise().outer;
    frame.resume();
  }
  if (!frame.done()) {
    waiting.push_back(std::move(task));
    return;
  }

  task->isOver = true;
  try {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
  } catch (const std::exception& failure) {
    LogFailure(*task, failure);
  }
}

}  // namespace engine
