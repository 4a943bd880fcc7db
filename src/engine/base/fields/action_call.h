#pragma once

#include <memory>
#include <string>

#include "engine/base/objects/object.h"

namespace engine {

class Value;

/// An authored call of an action that a type offers with `Fields::Action`.
struct ActionCall {
  Ref<Object> target;
  std::string action;
  std::shared_ptr<const Value> argument;  ///< Absent for an action that takes none.

  /// Does nothing when the target is gone.
  void operator()() const;
};

}  // namespace engine
