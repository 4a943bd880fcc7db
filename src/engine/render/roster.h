#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace engine {

/// The enabled components of one kind, in the order in which they were enabled.
template <class T>
struct Roster : System {
  std::vector<T*> members;
};

/// A component that the renderer finds through `T::Enabled()`, so it needs no per-frame hook.
template <class T>
class Rostered : public Component {
 public:
  static const std::vector<T*>& Enabled() { return GetSystem<Roster<T>>().members; }

 protected:
  void OnEnable() override { GetSystem<Roster<T>>().members.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(GetSystem<Roster<T>>().members, static_cast<T*>(this)); }
};

}  // namespace engine
