#pragma once

#include "engine/scene/component.h"

namespace core {

/// What all managers share, whatever their class. Derive from `Singleton<T>`.
class SingletonBase : public engine::Component {
 public:
  /// Every manager has the fields listed here, without naming this class in its own list.
  using DescribedRoot = SingletonBase;
  static void Describe(engine::Fields<SingletonBase>& fields);

 protected:
  /// The manager's start-up, in place of `OnCreate`. It runs once, when the manager becomes the
  /// instance: at its creation or at the first lookup that finds it, whichever comes first.
  virtual void AwakeSingletone() {}

  /// Lets the instance survive scene changes, or removes a later copy, if the flag asks for it.
  void ApplyLifetime(bool isInstance);

  /// The node survives scene changes, and later copies of this manager destroy theirs.
  bool dontDestroyOnLoad = false;
};

/// The base of every manager: `class SaveManager : public Singleton<SaveManager>`.
template <class T>
class Singleton : public SingletonBase {
 public:
  /// The registered manager, else the first one on an active node; empty when there is none.
  static engine::Ref<T> Instance() {
    if (instance) return instance;
    if (const engine::Ref<T> found = engine::FindComponent<T>()) Register(*found);
    return instance;
  }
  /// The same without the lookup, which is for code that runs too often to search the scene.
  static engine::Ref<T> Registered() { return instance; }

 protected:
  void OnCreate() override {
    if (!instance) Register(*this);
    ApplyLifetime(instance.Get() == this);
  }

 private:
  static void Register(Singleton& manager) {
    instance = static_cast<T*>(&manager);
    manager.AwakeSingletone();
  }

  static inline engine::Ref<T> instance;
};

}  // namespace core
