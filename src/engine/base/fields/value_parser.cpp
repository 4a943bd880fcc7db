/*
 * Parses JSON by recursive descent over one text and one byte position. Read chooses a method by
 * the next byte, and records and lists share the loop in ReadItems, which calls back into Read for
 * what they hold. Each of these methods starts on the first byte of its item and leaves the
 * position just past the last. The first error throws with that position, and no partial value is
 * returned.
 */
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/fields/value.h"

namespace engine {
namespace {

/// Reads JSON as its standard has it, strictly: no comments, no trailing commas, text in UTF-8.
/// A save of thousands of records passes through here, so it reads straight from the text, and
/// copies only what a value keeps.
class Reader {
 public:
  explicit Reader(std::string_view text) : text(text) {}

  Value Document() {
    SkipSpace();
    Value document = Read(0);
    SkipSpace();
    // Anything but space after the value is an error, as in "1 2".
    if (at != text.size()) Fail();
    return document;
  }

 private:
  // The position alone: a message that quoted the text might show a secret.
  [[noreturn]] void Fail() const { throw Error("not valid JSON at byte {}", at); }

  bool IsAtEnd() const { return at >= text.size(); }
  // The zero byte at the end matches nothing that the grammar wants, so callers need no test of
  // their own for the end.
  char Next() const { return IsAtEnd() ? '\0' : text[at]; }

  void SkipSpace() {
    while (!IsAtEnd() &&
           (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) {
      ++at;
    }
  }

  void Expect(char wanted) {
    if (Next() != wanted) Fail();
    ++at;
  }

  // `depth` counts the brackets that are open around the value.
  Value Read(int depth) {
    switch (Next()) {
      case '{':
        return ReadRecord(depth + 1);
      case '[':
        return ReadList(depth + 1);
      case '"':
        return ReadText();
      case 't':
        return ReadWord("true", true);
      case 'f':
        return ReadWord("false", false);
      case 'n':
        return ReadWord("null", Value());
      default:
        // Whatever starts no other value ends here, empty input included, and fails unless it is a
        // minus sign or a digit.
        return ReadNumber();
    }
  }

  static void CheckDepth(int depth) {
    // Also bounds the recursion, and with it the stack: 128 nested brackets pass, and the 129th
    // throws before its items are read.
    if (depth > Value::kMaxDepth) throw Error("JSON nests deeper than {} levels", Value::kMaxDepth);
  }

  Value ReadRecord(int depth) {
    Value::Members members;
    ReadItems(depth, '}', [&] {
      if (Next() != '"') Fail();
      std::string name = ReadText();
      SkipSpace();
      Expect(':');
      SkipSpace();
      // Repeated names are all kept, in order; Value::Find then returns the first.
      members.emplace_back(std::move(name), Read(depth));
    });
    return members;
  }

  Value ReadList(int depth) {
    Value::List list;
    ReadItems(depth, ']', [&] { list.push_back(Read(depth)); });
    return list;
  }

  /// From the opening bracket to `close`: the items that `readItem` reads, with commas between.
  template <class ReadItem>
  void ReadItems(int depth, char close, ReadItem readItem) {
    CheckDepth(depth);
    ++at;
    SkipSpace();
    // Only an empty record or list may close here. After a comma an item must follow, so "[1,]"
    // fails on the bracket.
    if (Next() == close) {
      ++at;
      return;
    }
    while (true) {
      SkipSpace();
      readItem();
      SkipSpace();
      if (Next() == close) {
        ++at;
        return;
      }
      Expect(',');
    }
  }

  Value ReadWord(std::string_view word, Value value) {
    // Near the end substr gives a shorter piece, so a cut-off "tru" fails the comparison without
    // reading past the text.
    if (text.substr(at, word.size()) != word) Fail();
    at += word.size();
    return value;
  }

  std::string ReadText() {
    ++at;  // The opening quote.
    std::string result;
    while (true) {
      // Everything up to the next escape or quote is appended as one run, not byte by byte.
      const std::size_t start = at;
      while (!IsAtEnd() && text[at] != '"' && text[at] != '\\' &&
             static_cast<unsigned char>(text[at]) >= 0x20) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
          ++at;
        } else {
          SkipLetter();
        }
      }
      result.append(text.substr(start, at - start));
      // The run stops at a quote, a backslash, a raw control character or the end, and the last
      // two are errors.
      if (IsAtEnd() || static_cast<unsigned char>(text[at]) < 0x20) Fail();
      if (text[at] == '"') {
        ++at;
        return result;
      }
      ReadEscape(result);
    }
  }

  /// Passes one letter of more than one byte, which must be well-formed UTF-8.
  void SkipLetter() {
    const auto byte = [this](std::size_t offset) {
      // Past the end this gives 0, which lies in none of the ranges below, so a letter that is cut
      // off fails.
      return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0;
    };
    const auto follows = [&](std::size_t offset, unsigned lowest = 0x80, unsigned highest = 0xBF) {
      const unsigned value = byte(offset);
      return value >= lowest && value <= highest;
    };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    // Leads 0xC0 and 0xC1 could only spell ASCII in two bytes, which UTF-8 forbids.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = follows(1) ? 2 : 0;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      // After 0xE0, a second byte below 0xA0 would be an overlong form. After 0xED, one above 0x9F
      // would encode half of a surrogate pair.
      const bool second = lead == 0xE0   ? follows(1, 0xA0)
                          : lead == 0xED ? follows(1, 0x80, 0x9F)
                                         : follows(1);
      length = second && follows(2) ? 3 : 0;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      // After 0xF0, a second byte below 0x90 would be overlong. After 0xF4, one above 0x8F would
      // go beyond U+10FFFF.
      const bool second = lead == 0xF0   ? follows(1, 0x90)
                          : lead == 0xF4 ? follows(1, 0x80, 0x8F)
                                         : follows(1);
      length = second && follows(2) && follows(3) ? 4 : 0;
    }
    // Still 0 for a stray continuation byte, a lead that UTF-8 lacks, or a wrong byte after a good
    // lead.
    if (length == 0) Fail();
    at += length;
  }

  void ReadEscape(std::string& result) {
    ++at;  // The backslash.
    const char kind = Next();
    ++at;
    switch (kind) {
      case '"':
        result += '"';
        return;
      case '\\':
        result += '\\';
        return;
      case '/':
        result += '/';
        return;
      case 'b':
        result += '\b';
        return;
      case 'f':
        result += '\f';
        return;
      case 'n':
        result += '\n';
        return;
      case 'r':
        result += '\r';
        return;
      case 't':
        result += '\t';
        return;
      case 'u':
        break;
      default:
        // Steps back so that the error gives the position of the wrong letter, or of the end if
        // the text stops after the backslash.
        --at;
        Fail();
    }
    std::uint32_t code = ReadHex();
    if (code >= 0xDC00 && code <= 0xDFFF) Fail();  // The second half of a pair, alone.
    if (code >= 0xD800 && code <= 0xDBFF) {
      // A first half counts only with a second escape directly behind it.
      if (text.substr(at, 2) != "\\u") Fail();
      at += 2;
      const std::uint32_t low = ReadHex();
      if (low < 0xDC00 || low > 0xDFFF) Fail();
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(result, code);
  }

  std::uint32_t ReadHex() {
    std::uint32_t code = 0;
    const char* const first = text.data() + at;
    // Stops at the end of the text, which need not be followed by a terminator.
    const char* const last = first + std::min<std::size_t>(4, text.size() - at);
    const auto [end, failure] = std::from_chars(first, last, code, 16);
    // Fewer than four digits leave `end` short, as in "12g4". `*first` is looked at only after
    // four characters have matched, so it is within the text.
    if (failure != std::errc() || end != first + 4 || *first == '+' || *first == '-') Fail();
    at += 4;
    return code;
  }

  // Each byte after the lead carries six bits: U+20AC becomes E2 82 AC. Surrogates are ruled out
  // or joined by ReadEscape before this.
  static void AppendUtf8(std::string& result, std::uint32_t code) {
    if (code < 0x80) {
      result += static_cast<char>(code);
    } else if (code < 0x800) {
      result += static_cast<char>(0xC0 | (code >> 6));
      result += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      result += static_cast<char>(0xE0 | (code >> 12));
      result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      result += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      result += static_cast<char>(0xF0 | (code >> 18));
      result += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      result += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // Tells whether there was at least one digit, which JSON demands after a point or an exponent.
  bool SkipDigits() {
    const std::size_t start = at;
    while (Next() >= '0' && Next() <= '9') ++at;
    return at > start;
  }

  /// A whole number that fits is kept whole; any other is a double.
  Value ReadNumber() {
    const std::size_t start = at;
    if (Next() == '-') ++at;
    // A leading zero stands alone: "012" stops after the 0, and the caller then fails on the 1.
    if (Next() == '0') {
      ++at;
    } else if (!SkipDigits()) {
      Fail();
    }
    bool isWhole = true;
    if (Next() == '.') {
      ++at;
      if (!SkipDigits()) Fail();
      isWhole = false;
    }
    if (Next() == 'e' || Next() == 'E') {
      ++at;
      if (Next() == '+' || Next() == '-') ++at;
      if (!SkipDigits()) Fail();
      isWhole = false;
    }
    const char* const first = text.data() + start;
    const char* const last = text.data() + at;
    if (isWhole) {
      std::int64_t whole = 0;
      // A whole number too large for 64 bits falls through to the double: 9223372036854775808 is
      // kept as 2^63.
      if (std::from_chars(first, last, whole).ec == std::errc()) return whole;
    }
    double number = 0;
    const auto [end, failure] = std::from_chars(first, last, number);
    // Beyond the range of a double: the C library's reading gives its end, or zero.
    if (failure == std::errc::result_out_of_range)
      return std::strtod(std::string(first, last).c_str(), nullptr);
    if (failure != std::errc() || end != last) Fail();
    return number;
  }

  // Not owned, so the text must outlive the reader. The values hold their own copies and do not
  // depend on it.
  std::string_view text;
  std::size_t at = 0;
};

}  // namespace

// The reader lives for this one call, so parses share no state.
Value Value::Parse(std::string_view json) { return Reader(json).Document(); }

}  // namespace engine
