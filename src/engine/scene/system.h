#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/base/objects/object.h"

namespace engine {

/// A service of which a world has one: physics, the asset cache, the preferences. It outlives every
/// node. The hooks are listed in the order of a frame; systems run in the order they were made.
class System : public Object {
 public:
  /// Before any component: collect input and finished requests.
  virtual void BeginFrame() {}
  /// After the start hooks: hand input to components.
  virtual void DispatchInput() {}
  /// After the components' `FixedStep`.
  virtual void FixedStep() {}
  /// After the updates and routines, before the late updates.
  virtual void Animate() {}
  /// After the late updates: bring derived state, such as layout, up to date.
  virtual void Settle() {}
  /// At the end of a frame that changes the scene, after the destructions, while the old scene is
  /// still there.
  virtual void BeforeSceneChange() {}
  /// After this frame's destructions and scene change.
  virtual void EndFrame() {}
};

namespace detail {

int NextSystemIndex();
System* FindSystem(int index);
System& AddSystem(int index, std::unique_ptr<System> system);
[[noreturn]] void ThrowMissingSystem(const std::type_info& type);

template <class T>
int SystemIndex() {
  static const int index = NextSystemIndex();
  return index;
}

}  // namespace detail

/// The current world's `T`, or none when nobody has used or provided one yet.
template <class T>
T* FindSystem() {
  return static_cast<T*>(detail::FindSystem(detail::SystemIndex<T>()));
}

/// Gives the current world a system that needs arguments, or one implementation of an interface:
/// `ProvideSystem<Keyring>(std::make_unique<DesktopKeyring>(folder))`.
template <class T>
T& ProvideSystem(std::unique_ptr<T> system) {
  return static_cast<T&>(detail::AddSystem(detail::SystemIndex<T>(), std::move(system)));
}

/// The current world's `T`. One with a default constructor is made on first use; any other must
/// have been provided.
template <class T>
T& GetSystem() {
  if (T* system = FindSystem<T>()) return *system;
  if constexpr (std::is_default_constructible_v<T>) {
    return ProvideSystem(std::make_unique<T>());
  } else {
    detail::ThrowMissingSystem(typeid(T));
  }
}

}  // namespace engine
