#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/fields/action_call.h"
#include "engine/base/objects/object.h"

namespace engine {

/// A list of callbacks, called in the order they were added; one added twice is called twice.
///
/// Every listener has an owner and is dropped when the owner is gone, so it may capture `this`.
/// During a call, a removed listener is not called any more and an added one waits for the next
/// call. A listener may leave out the arguments. As a field, a signal can also be given actions by
/// the content; those run first.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  /// `onClick.Add(this, [this] { Buy(1); })` or `onClick.Add(this, &ShopMenu::Exit)`.
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    auto listener = std::make_shared<Listener>(Listener{owner->GetIdentity(), KeyOf(function)});
    if constexpr (std::is_member_function_pointer_v<Function>) {
      listener->call = Adapt(std::bind_front(function, owner));
    } else {
      listener->call = Adapt(std::move(function));
    }
    std::erase_if(listeners, [](const auto& old) { return !old->owner.IsAlive(); });
    listeners.push_back(std::move(listener));
  }

  /// Removes the last listener that was added with this owner and method.
  template <class Method>
  void Remove(const Object* owner, Method method) {
    const auto found = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& each) {
      return each->owner == owner->GetIdentity() && each->method == KeyOf(method);
    });
    if (found != listeners.rend()) (*found)->owner = {};
  }

  /// Removes every listener of `owner`.
  void Remove(const Object* owner) {
    for (const auto& listener : listeners) {
      if (listener->owner == owner->GetIdentity()) listener->owner = {};
    }
  }

  /// Removes every listener. Authored actions stay.
  void Clear() {
    for (const auto& listener : listeners) listener->owner = {};
    listeners.clear();
  }

  /// Whether a call would reach anyone.
  bool HasListeners() const {
    return !actions.empty() || std::any_of(listeners.begin(), listeners.end(),
                                           [](const auto& each) { return each->owner.IsAlive(); });
  }

  void operator()(Args... args) const {
    // Copies, because a listener may change this signal or even destroy it.
    const auto calledListeners = listeners;
    for (const ActionCall& action : std::vector(actions)) action();
    for (const auto& listener : calledListeners) {
      if (listener->owner.IsAlive()) listener->call(args...);
    }
  }

 private:
  template <class T>
  friend struct Codec;

  struct Listener {
    Identity owner;
    std::string method;  ///< The bytes of the method's pointer; empty for a lambda.
    std::function<void(Args...)> call;
  };

  template <class Function>
  static std::string KeyOf(const Function& function) {
    if constexpr (!std::is_member_function_pointer_v<Function>) return {};
    return {reinterpret_cast<const char*>(&function), sizeof function};
  }

  template <class Function>
  static std::function<void(Args...)> Adapt(Function function) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      return function;
    } else {
      return [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  std::vector<ActionCall> actions;
  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
