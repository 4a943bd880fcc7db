#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/objects/operation.h"

namespace engine {

struct Task;

/// What a routine can `co_await`. Waits that end in the same frame resume in the order they began.
struct Wait {
  enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition, Routine };

  Kind kind = Kind::Frame;
  double until = 0;              ///< For the kinds that wait for a time.
  std::function<bool()> isOver;  ///< For a condition or a routine.
};

/// Until after the updates of the next frame.
Wait NextFrame();
/// Until after this frame's late updates and layout, ahead of its destructions.
Wait EndOfFrame();
/// For that many game seconds, and at least until the next frame.
Wait Seconds(double seconds);
/// The same in real seconds, which a stall does not hold back.
Wait RealSeconds(double seconds);
/// Until `condition` holds. It is asked at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// A running routine, as `Component::StartRoutine` gives it. Dropping the handle stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

  bool IsRunning() const;

  /// A routine that stops itself runs on to its next wait. Does nothing when it has ended.
  void Stop() const;

 private:
  std::weak_ptr<Task> task;
};

/// The result of a function that waits with `co_await`: for one of the waits above, for another
/// `Routine` (which runs nested in this one), for a `RoutineHandle`, or for an `Operation`.
///
/// Nothing runs until it is started or awaited. It outlives the call that made it, so it takes its
/// parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  class promise_type;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend class Scheduler;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

class Routine::promise_type {
 public:
  struct WaitAwaiter {
    bool await_ready() const { return false; }
    bool await_suspend(Frame waiting);
    void await_resume() const {}

    Wait wait;
  };

  struct NestedAwaiter {
    bool await_ready() const { return false; }
    bool await_suspend(Frame outer);
    void await_resume() const;

    Routine inner;
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
  NestedAwaiter await_transform(Routine inner) { return {std::move(inner)}; }
  WaitAwaiter await_transform(RoutineHandle handle);

  template <class T>
  WaitAwaiter await_transform(Operation<T> operation) {
    return {Until([operation] { return operation.IsDone(); })};
  }

 private:
  friend class Scheduler;

  Task* task = nullptr;
  Frame outer;  ///< The routine that this one is nested in, if any.
  std::exception_ptr failure;
};

}  // namespace engine
