/*
 * Gives checked access to a variant that holds one kind of JSON data at a time. The As methods
 * return the held alternative or throw an error that names both the wanted and the found kind,
 * while Find and indexing answer a wrong kind with none or null. Members sit in a plain vector and
 * are searched from the front.
 */
#include "engine/base/fields/value.h"

#include <algorithm>
#include <array>

#include "engine/base/error.h"
#include "engine/base/fields/json_writer.h"
#include "engine/base/values/math.h"

namespace engine {

Value::Value(List value) : data(std::move(value)) {}
Value::Value(Members value) : data(std::move(value)) {}

std::string Value::ToJson() const {
  JsonWriter writer;
  writer.Write(*this);
  return writer.Take();
}

bool Value::AsBool() const {
  if (!IsBool()) ThrowExpected("true or false");
  return std::get<bool>(data);
}

double Value::AsNumber() const {
  if (!IsNumber()) ThrowExpected("a number");
  return IsInteger() ? static_cast<double>(std::get<std::int64_t>(data)) : std::get<double>(data);
}

std::int64_t Value::AsInteger() const {
  if (IsInteger()) return std::get<std::int64_t>(data);
  // Converting a double beyond the type's range is undefined, hence the clamp. The next double up
  // is 2^63, one too many, so 1e30 gives 9223372036854774784.
  constexpr double kLargest = 0x1.fffffffffffffp62;  // The largest double that the type can hold.
  return static_cast<std::int64_t>(Clamp(AsNumber(), -kLargest, kLargest));
}

const std::string& Value::AsString() const {
  if (!IsString()) ThrowExpected("a text");
  return std::get<std::string>(data);
}

const Value::List& Value::AsList() const {
  if (IsList()) return std::get<List>(data);
  // AsRecord is called only on a record and returns at once, so the two methods cannot call each
  // other endlessly.
  if (!IsRecord() || !AsRecord().empty()) ThrowExpected("a list");
  static const List kEmpty;
  return kEmpty;
}

Value::List& Value::AsList() {
  // The const overload does the checking and throwing. An empty record is then really turned into
  // a list, so that the caller can append to it.
  if (std::as_const(*this).AsList().empty() && !IsList()) data = List();
  return std::get<List>(data);
}

const Value::Members& Value::AsRecord() const {
  if (IsRecord()) return std::get<Members>(data);
  if (!IsList() || !AsList().empty()) ThrowExpected("a record");
  static const Members kEmpty;
  return kEmpty;
}

Value::Members& Value::AsRecord() {
  if (std::as_const(*this).AsRecord().empty() && !IsRecord()) data = Members();
  return std::get<Members>(data);
}

const Value* Value::Find(std::string_view name) const {
  if (!IsRecord()) return nullptr;
  // The first of several members with the same name wins.
  for (const auto& [key, member] : std::get<Members>(data)) {
    if (key == name) return &member;
  }
  return nullptr;
}

Value* Value::Find(std::string_view name) {
  return const_cast<Value*>(std::as_const(*this).Find(name));
}

const Value& Value::operator[](std::string_view name) const {
  static const Value kNull;
  const Value* member = Find(name);
  return member ? *member : kNull;
}

Value& Value::Set(std::string_view name, Value value) {
  if (IsNull()) data = Members();
  if (Value* member = Find(name)) return *member = std::move(value);
  // The returned reference lasts only until another member is appended, which may move them all.
  return AsRecord().emplace_back(name, std::move(value)).second;
}

bool Value::operator==(const Value& other) const {
  // An integer equals a double of the same value, so 1 equals 1.0. Records, by contrast, are equal
  // only with their members in the same order.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
    return AsNumber() == other.AsNumber();
  }
  return data == other.data;
}

void Value::ThrowExpected(std::string_view wanted) const {
  // Indexed by the variant's alternatives, so the order must match theirs; integers and doubles
  // are both "a number".
  constexpr std::array kKinds{"nothing", "true or false", "a number", "a number",
                              "a text",  "a list",        "a record"};
  throw Error("expected {}, found {}", wanted, kKinds[data.index()]);
}

}  // namespace engine
