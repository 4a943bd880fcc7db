/*
 * Appends JSON tokens to one growing string, with a single flag that tells whether the next token
 * needs a comma before it. Scalars, strings and opening brackets go through Token, which places
 * that comma, while Key, Open and Close adjust the flag themselves. Write walks a Value
 * recursively over the same calls. The caller pairs each Begin with its End and gives a key before
 * each member.
 */
#include "engine/base/fields/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/fields/value.h"
#include "engine/base/values/utf8.h"

namespace engine {
namespace {

using Digits = std::array<char, 32>;

// The result may point into `digits`, so the buffer has to outlive it.
template <class T>
std::string_view Shortest(T number, Digits& digits) {
  // Negative zero equals 0 too, so it is written without its sign.
  if (number == 0 || !std::isfinite(number)) return "0";
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

bool IsPlain(unsigned char byte) {
  return byte >= ' ' && byte < 0x80 && byte != '"' && byte != '\\';
}

void AppendEscaped(std::string& text, char32_t character) {
  if (character == '"' || character == '\\') {
    text += '\\';
    text += static_cast<char>(character);
  } else if (character == '\n') {
    text += "\\n";
  } else if (character < ' ') {
    text += fmt::format("\\u{:04x}", static_cast<int>(character));
  } else {
    AppendCharacter(text, character);
  }
}

}  // namespace

void JsonWriter::Key(std::string_view name) {
  String(name);
  text += ':';
  // String has just set the flag, and a comma must not follow the colon.
  needsComma = false;
}

void JsonWriter::Number(std::int64_t value) {
  Digits digits;
  Token(Shortest(value, digits));
}

void JsonWriter::Number(float value) {
  Digits digits;
  Token(Shortest(value, digits));
}

void JsonWriter::Number(double value) {
  Digits digits;
  Token(Shortest(value, digits));
}

void JsonWriter::String(std::string_view value) {
  // Only the opening quote is a token. The rest is appended directly, or commas would land inside
  // the text.
  Token("\"");
  while (!value.empty()) {
    const size_t plain = std::find_if_not(value.begin(), value.end(), IsPlain) - value.begin();
    text.append(value.data(), plain);
    value.remove_prefix(plain);
    if (!value.empty()) AppendEscaped(text, TakeCharacter(value));
  }
  text += '"';
}

void JsonWriter::Write(const Value& value) {
  if (value.IsNull()) return Token("null");
  if (value.IsBool()) return Bool(value.AsBool());
  // Must come before IsNumber, which also holds for integers: as a double, 9007199254740993 would
  // lose its last digit.
  if (value.IsInteger()) return Number(value.AsInteger());
  if (value.IsNumber()) return Number(value.AsNumber());
  if (value.IsString()) return String(value.AsString());
  if (value.IsList()) {
    BeginList();
    for (const Value& entry : value.AsList()) Write(entry);
    return EndList();
  }
  BeginRecord();
  for (const auto& [name, member] : value.AsRecord()) {
    Key(name);
    Write(member);
  }
  EndRecord();
}

void JsonWriter::Open(char bracket) {
  // 128 levels pass and the 129th throws, the same limit as the parser's.
  if (++depth > Value::kMaxDepth) throw Error("JSON nests deeper than {} levels", Value::kMaxDepth);
  Token({&bracket, 1});
  needsComma = false;
}

void JsonWriter::Close(char bracket) {
  --depth;
  text += bracket;
  // The closed list or record is itself an entry, so a sibling after it needs a comma.
  needsComma = true;
}

void JsonWriter::Token(std::string_view token) {
  if (needsComma) text += ',';
  text += token;
  needsComma = true;
}

}  // namespace engine
