#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/fields/value.h"

namespace engine {

/// Numbers, booleans and texts by name.
using ScriptValues = std::map<std::string, Value, std::less<>>;

/// What a variable, a quest field or an argument of a script function holds. It reads as any kind:
/// one that is unset, or that makes no sense as that kind, gives 0, false or the empty text.
class ScriptValue {
 public:
  ScriptValue() = default;
  /// `value` is a number, a boolean, a text, or null for unset.
  explicit ScriptValue(Value value) : value(std::move(value)) {}
  /// The entry of that name; unset when there is none.
  ScriptValue(const ScriptValues& values, std::string_view name);

  bool IsSet() const { return !value.IsNull(); }

  double AsNumber() const;  ///< True is 1.
  int AsInt() const;        ///< Cut towards zero, and kept within the range of an int.
  bool AsBool() const { return AsNumber() != 0; }
  /// A number or boolean as JSON writes it: "12", "0.5", "true".
  std::string AsString() const;

  /// The value as it is stored: a number, a boolean, a text, or null.
  const Value& Raw() const { return value; }

 private:
  Value value;
};

}  // namespace engine
