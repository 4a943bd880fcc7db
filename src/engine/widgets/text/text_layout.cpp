/*
 * Turns text into letters with fonts, colours and advances, and breaks them into lines. Advances
 * are in font sizes, so the same letters can be set again at another size without being read
 * again. `TextLayout` asks `FindBreak` for one line after another and keeps index ranges into the
 * letters, which leave out the spaces or the newline at a break.
 */
#include "engine/widgets/text/text_layout.h"

#include "engine/base/values/utf8.h"
#include "engine/widgets/text/fonts.h"

namespace engine {
namespace {

/// Text that was measured to fit must still fit after its rectangle's rounding errors.
constexpr float kTolerance = 0.05f;

std::optional<Color> ReadColor(std::string_view text) {
  static const std::map<std::string_view, std::string_view> kNamed{
      {"black", "#000000"}, {"blue", "#3B82C4"},   {"green", "#3F8F36"}, {"grey", "#808080"},
      {"red", "#D9534F"},   {"orange", "#E8862E"}, {"white", "#FFFFFF"}, {"yellow", "#F2B84B"}};
  const auto named = kNamed.find(text);
  return Color::FromHex(named == kNamed.end() ? text : named->second);
}

/// The tags that are open.
struct Markup {
  /// Takes a tag off the front of `text`, if one is there.
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const std::size_t end = text.find('>');
    // A lone angle bracket or an unknown tag is left in the text and shown as typed.
    if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    constexpr std::string_view kColorTag = "color=";
    if (tag == "b" || tag == "/b") {
      isBold = tag == "b";
      return true;
    }
    if (tag == "/color") {
      // Colours nest: after a blue part within a red one, the closing tag returns to red. One
      // closing tag too many is dropped.
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (!tag.starts_with(kColorTag)) return false;
    const std::optional<Color> color = ReadColor(tag.substr(kColorTag.size()));
    if (color) colors.push_back(*color);
    return color.has_value();
  }

  std::vector<Color> colors;
  bool isBold = false;
};

/// Where a line that starts at `begin` ends, and where the next one starts.
struct Break {
  std::size_t end = 0;
  std::size_t next = 0;
  bool isWithinWord = false;
};

Break FindBreak(const std::vector<Letter>& letters, std::size_t begin, float maxWidth) {
  std::optional<Break> best;
  float width = 0;
  for (std::size_t index = begin; index < letters.size(); ++index) {
    const char32_t character = letters[index].character;
    if (character == '\n') return {index, index + 1};
    width += letters[index].advance;
    if (character == ' ') {
      // A run of spaces is one break: the line ends before the first and the next starts after the
      // last. A space may go past the width, since a break leaves it off the line.
      const bool followsSpace = best && best->next == index;
      best = Break{followsSpace ? best->end : index, index + 1};
    } else if (width > maxWidth && index > begin) {
      // Without an earlier break the word is split. As `index` is beyond `begin`, a line takes at
      // least one letter, however narrow the room, so the loop over lines moves on.
      return best.value_or(Break{index, index, true});
    } else if (character == '-' && index > begin && letters[index - 1].character != ' ') {
      // The hyphen stays on the line. One at the start of a line or after a space is no break, so
      // -5 is not split.
      best = Break{index + 1, index + 1};
    }
  }
  return {letters.size(), letters.size()};
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, Font font, bool hasMarkup) {
  Fonts& fonts = GetSystem<Fonts>();
  std::vector<Letter> letters;
  Markup markup;
  while (!text.empty()) {
    if (hasMarkup && markup.TakeTag(text)) continue;
    Letter letter{TakeCharacter(text), markup.isBold && font == Font::Body ? Font::Bold : font};
    if (letter.character == '\t') letter.character = ' ';
    // Other control characters vanish, so a carriage return before a newline adds nothing.
    if (letter.character < ' ' && letter.character != '\n') continue;
    if (!markup.colors.empty()) letter.color = markup.colors.back();
    letter.advance = fonts.Advance(letter.font, letter.character);
    letters.push_back(letter);
  }
  return letters;
}

TextLayout::TextLayout(const std::vector<Letter>& letters, float fontSize, float maxWidth)
    : fontSize(fontSize) {
  for (std::size_t begin = 0; begin < letters.size();) {
    // The room is turned into font sizes to match the advances: 100 at size 20 is about 5.
    const Break found = FindBreak(letters, begin, (maxWidth + kTolerance) / fontSize);
    Line line{begin, found.end};
    for (std::size_t index = begin; index < line.end; ++index) {
      line.width += letters[index].advance * fontSize;
    }
    lines.push_back(line);
    size = {std::max(size.x, line.width), size.y + fontSize * kLineHeight};
    breaksWord |= found.isWithinWord;
    begin = found.next;
  }
}

bool TextLayout::Fits(Vector2 room) const {
  return lines.empty() || (size.x <= room.x + kTolerance && size.y <= room.y + kTolerance);
}

}  // namespace engine
