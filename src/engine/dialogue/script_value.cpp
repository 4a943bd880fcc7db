/*
 * Turns a stored value into a number, an int or a text, with 0 or the empty text where it does not
 * fit.
 */
#include "engine/dialogue/script_value.h"

#include "engine/base/values/math.h"

namespace engine {

ScriptValue::ScriptValue(const ScriptValues& values, std::string_view name) {
  const auto found = values.find(name);
  if (found != values.end()) value = found->second;
}

double ScriptValue::AsNumber() const {
  if (value.IsBool()) return value.AsBool() ? 1 : 0;
  // A text gives 0 even if it spells a number, so `AsBool` is false for "1".
  return value.IsNumber() ? value.AsNumber() : 0;
}

int ScriptValue::AsInt() const { return ToInt(AsNumber()); }

std::string ScriptValue::AsString() const {
  if (value.IsString()) return value.AsString();
  return value.IsNumber() || value.IsBool() ? value.ToJson() : "";
}

}  // namespace engine
