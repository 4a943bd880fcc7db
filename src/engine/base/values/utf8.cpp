/*
 * Decodes and encodes UTF-8 one character at a time. `ToUpper` joins the two: it takes characters
 * off its view until none is left and appends each, changed or not, to the result. Malformed input
 * cannot stall that loop, since `TakeCharacter` consumes at least one byte per call.
 */
#include "engine/base/values/utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

/// The first character that needs 2, 3 and 4 bytes, by that length.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  text.remove_prefix(1);
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(0, length - 1)) {
    // A byte that does not continue the sequence stays in `text`, as only the lead has been
    // removed so far, and the next call reads it as a lead of its own.
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 at which two bytes begin.
  if (code < kSmallestOfLength[length] || !IsCharacter(code)) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return code;
}

void AppendCharacter(std::string& text, char32_t character) {
  if (character < kSmallestOfLength[2]) {
    text += static_cast<char>(character);
    return;
  }
  int length = 2;
  while (length < 4 && character >= kSmallestOfLength[length + 1]) ++length;
  // U+0430 has length 2: 0xC0 | 0x10 gives D0, and the loop adds 0x80 | 0x30, which is B0. The
  // cast drops the bits above the low byte.
  text += static_cast<char>(0xFF00 >> length | character >> 6 * (length - 1));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
    text += static_cast<char>(0x80 | (character >> shift & 0x3F));
  }
}

std::string ToUpper(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    char32_t letter = TakeCharacter(text);
    if ((letter >= U'a' && letter <= U'z') || (letter >= U'\u0430' && letter <= U'\u044F')) {
      letter -= 0x20;  // a to A, and а to А
    } else if (letter >= U'\u0450' && letter <= U'\u045F') {
      letter -= 0x50;  // ё and the rest above я
    }
    AppendCharacter(result, letter);
  }
  return result;
}

}  // namespace engine
