#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/base/error.h"
#include "engine/base/objects/signal.h"

namespace engine {

/// Work that ends in a later frame, such as a download or a scene load. All copies share one state:
/// the worker keeps one to report on, and a routine can `co_await` another.
template <class T = std::monostate>
class Operation {
 public:
  bool IsDone() const { return Succeeded() || state->error.has_value(); }
  bool Succeeded() const { return state->result.has_value(); }
  float Progress() const { return IsDone() ? 1 : state->progress; }  ///< From 0 to 1.
  std::string ErrorText() const { return state->error.value_or(""); }

  /// Throws unless the operation has succeeded.
  const T& Result() const {
    if (!Succeeded()) throw Error("{}", state->error.value_or("the operation is not done"));
    return *state->result;
  }

  /// Calls `callback(operation)` when it ends, or at once if it has, unless `owner` is gone by
  /// then.
  /// It may also be a method of `owner`.
  template <class Owner, class Callback>
  void WhenDone(Owner* owner, Callback callback) const {
    state->done.Add(owner, std::move(callback));
    if (IsDone()) Announce();
  }

  // For the worker. Only the first ending counts.

  void SetProgress(float progress) const { state->progress = progress; }

  void Succeed(T result = {}) const {
    if (IsDone()) return;
    state->result = std::move(result);
    Announce();
  }

  void Fail(std::string error) const {
    if (IsDone()) return;
    state->error = std::move(error);
    Announce();
  }

  /// Whether this is the last copy and nobody listens, so that the work may as well be given up.
  bool IsAbandoned() const { return state.use_count() == 1 && !state->done.HasListeners(); }

 private:
  struct State {
    float progress = 0;
    std::optional<T> result;
    std::optional<std::string> error;
    Signal<Operation> done;
  };

  void Announce() const { std::exchange(state->done, {})(*this); }

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace engine
