#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"

namespace core::save {

/// A single value, wrapped as `{"value": ...}` so that a change can name it like any record.
template <class T>
struct ValueData {
  static void Describe(engine::Fields<ValueData>& fields) {
    fields.Optional("value", &ValueData::value);
  }

  T value{};
};

using IntValue = ValueData<int>;
using FloatValue = ValueData<float>;
using StringValue = ValueData<std::string>;

}  // namespace core::save
