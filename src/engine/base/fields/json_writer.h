#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Value;

/// Writes compact JSON straight to text, and puts the commas in. What it writes always reads back:
/// a float takes its shortest exact form, a non-finite one becomes 0, and bytes that are not UTF-8
/// become U+FFFD.
class JsonWriter {
 public:
  void BeginRecord() { Open('{'); }
  void EndRecord() { Close('}'); }
  void BeginList() { Open('['); }
  void EndList() { Close(']'); }
  void Key(std::string_view name);

  void Bool(bool value) { Token(value ? "true" : "false"); }
  void Number(std::int64_t value);
  void Number(float value);
  void Number(double value);
  void String(std::string_view value);
  void Write(const Value& value);
  /// A whole value that is JSON already, as this writer wrote it.
  void Raw(std::string_view json) { Token(json); }

  std::string Take() { return std::move(text); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Token(std::string_view token);

  std::string text;
  int depth = 0;
  bool needsComma = false;
};

}  // namespace engine
