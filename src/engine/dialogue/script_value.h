#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/fields/value.h"

namespace engine {

/// Numbers, booleans and texts by name.
using ScriptValues = std::map<std::string, Value, std::less<>>;

/// What a variable or a quest field holds. It reads as any kind: one that is unset, or that makes
/// no sense as that kind, gives 0, false or the empty text.
class ScriptValue {
 public:
  ScriptValue() = default;
  /// The entry of that name; unset when there is none.
  ScriptValue(const ScriptValues& values, std::string_view name);

  bool IsSet() const { return !value.IsNull(); }

  double AsNumber() const;  ///< True is 1.
  int AsInt() const;
  bool AsBool() const { return AsNumber() != 0; }
  std::string AsString() const;

 private:
  Value value;
};

}  // namespace engine
