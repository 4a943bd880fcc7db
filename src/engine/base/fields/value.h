#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Plain data in the shape of JSON. Members keep their order.
class Value {
 public:
  using List = std::vector<Value>;
  using Members = std::vector<std::pair<std::string, Value>>;

  /// No document may nest deeper than this.
  static constexpr int kMaxDepth = 128;

  Value() = default;  ///< Null.
  Value(bool value) : data(value) {}
  Value(int value) : data(std::int64_t{value}) {}
  Value(std::int64_t value) : data(value) {}
  Value(double value) : data(value) {}
  Value(const char* value) : data(std::string(value)) {}
  Value(std::string value) : data(std::move(value)) {}
  Value(List value);
  Value(Members value);

  /// Throws `Error` for text that is not JSON or nests too deeply.
  static Value Parse(std::string_view json);
  std::string ToJson() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
  bool IsBool() const { return std::holds_alternative<bool>(data); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(data); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(data); }
  bool IsString() const { return std::holds_alternative<std::string>(data); }
  bool IsList() const { return std::holds_alternative<List>(data); }
  bool IsRecord() const { return std::holds_alternative<Members>(data); }

  // Each of these throws `Error` when the value is of another kind. An empty list and an empty
  // record pass for each other, since Lua cannot tell them apart.
  bool AsBool() const;
  double AsNumber() const;
  std::int64_t AsInteger() const;  ///< Drops a fraction, and stops at the ends of the type.
  const std::string& AsString() const;
  const List& AsList() const;
  List& AsList();
  const Members& AsRecord() const;
  Members& AsRecord();

  /// The member of that name; none when it is missing or this is no record.
  const Value* Find(std::string_view name) const;
  Value* Find(std::string_view name);

  /// The member of that name, or null.
  const Value& operator[](std::string_view name) const;

  /// Replaces or appends a member. Null becomes a record first.
  Value& Set(std::string_view name, Value value);

  bool operator==(const Value& other) const;

 private:
  [[noreturn]] void ThrowExpected(std::string_view wanted) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members> data;
};

}  // namespace engine
