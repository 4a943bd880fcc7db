#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// What is wrong with a piece of content, one line each.
using Problems = std::vector<std::string>;

/// Names one object for good: no later object gets the same identity.
struct Identity {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
  auto operator<=>(const Identity&) const = default;

 private:
  friend class Object;
  static inline const std::uint32_t* generations = nullptr;  ///< The living one of each slot.
};

/// Anything that a `Ref` can observe or that can listen to a `Signal`: nodes, components, assets,
/// and plain classes that want either. Objects live on the main thread.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  Identity GetIdentity() const { return identity; }

  /// Adds the authoring rules that this object breaks. The content compiler asks every asset and
  /// component, once all fields are set, and fails the build if there are any.
  virtual void Validate(Problems& /*problems*/) const {}

 protected:
  /// Empties every reference to this object ahead of its destructor.
  void Expire();

 private:
  Identity identity;
};

/// The name of a C++ type, without its namespace.
std::string NameOf(const std::type_info& type);

[[noreturn]] void ThrowEmptyReference();

/// Observes an object, or an interface of one, without owning it. It reads as empty once the object
/// is destroyed, and using an empty one throws. As cheap to copy as a pointer, and `T` may be
/// incomplete wherever a pointer's could.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), identity(IdentityOf(target)) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target(other.Get()), identity(other.GetIdentity()) {}

  T* Get() const { return identity.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return identity.IsAlive(); }

  T* operator->() const {
    if (!identity.IsAlive()) ThrowEmptyReference();
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// The same object as another class or interface; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Identity GetIdentity() const { return identity; }

  /// All empty references are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  static Identity IdentityOf(T* target) {
    const auto* object = dynamic_cast<const Object*>(target);
    if (target && !object) ThrowEmptyReference();
    return object ? object->GetIdentity() : Identity{};
  }

  T* target = nullptr;
  Identity identity;
};

/// Wraps a one-off callback so that it does nothing once `owner` is gone:
/// `Fetch(Guarded(this, [this](int count) { Show(count); }))`.
template <class Function>
auto Guarded(const Object* owner, Function function) {
  return [identity = owner->GetIdentity(), function = std::move(function)](auto&&... args) mutable {
    if (identity.IsAlive()) function(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
