#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/base/values/math.h"
#include "engine/widgets/text/font.h"

namespace engine {

/// From one baseline to the next, in font sizes.
inline constexpr float kLineHeight = 1.25f;

struct Letter {
  char32_t character = 0;
  Font font = Font::Body;
  std::optional<Color> color;  ///< Set by markup.
  float advance = 0;           ///< In font sizes.
};

/// Reads `<color=#RRGGBB>`, `<color=red>` and `<b>` when `hasMarkup`. A tag left open lasts to the
/// end, a stray closing one is dropped, and anything else in angle brackets is text.
std::vector<Letter> ReadLetters(std::string_view text, Font font, bool hasMarkup);

/// Letters broken into lines.
struct TextLayout {
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
  };

  /// Breaks at spaces and after hyphens, and within a word only if it is wider than a line.
  TextLayout(const std::vector<Letter>& letters, float fontSize, float maxWidth);

  bool Fits(Vector2 room) const;

  float fontSize = 0;
  std::vector<Line> lines;
  Vector2 size;
  bool breaksWord = false;
};

}  // namespace engine
