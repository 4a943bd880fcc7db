#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/fields/value.h"

namespace engine {
namespace {

/// Builds a `Value` from the events of the library's parser, whose interface names the methods.
class ValueBuilder {
 public:
  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(value); }
  bool binary(nlohmann::json::binary_t&) { return false; }

  bool number_unsigned(std::uint64_t value) {
    if (value > std::numeric_limits<std::int64_t>::max()) return Add(static_cast<double>(value));
    return Add(static_cast<std::int64_t>(value));
  }

  bool key(std::string& name) {
    open.back()->AsRecord().emplace_back(name, Value());
    return true;
  }

  bool start_object(size_t) { return Open(Value::Members()); }
  bool start_array(size_t) { return Open(Value::List()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  // The library's own message quotes the text, which may hold a secret.
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) {
    throw Error("not valid JSON at byte {}", position);
  }

  Value document;

 private:
  Value& NextPlace() {
    if (open.empty()) return document;
    Value& container = *open.back();
    return container.IsList() ? container.AsList().emplace_back()
                              : container.AsRecord().back().second;
  }

  bool Add(Value value) {
    NextPlace() = std::move(value);
    return true;
  }

  bool Open(Value container) {
    if (open.size() == Value::kMaxDepth) {
      throw Error("JSON nests deeper than {} levels", Value::kMaxDepth);
    }
    open.push_back(&(NextPlace() = std::move(container)));
    return true;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  std::vector<Value*> open;
};

}  // namespace

Value Value::Parse(std::string_view json) {
  ValueBuilder builder;
  nlohmann::json::sax_parse(json, &builder);
  return std::move(builder.document);
}

}  // namespace engine
