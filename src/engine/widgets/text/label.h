#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/graphic.h"
#include "engine/widgets/layout/measure.h"
#include "engine/widgets/text/text_layout.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Text. It wraps, and shrinks as far as `minFontSize` when it does not fit its rectangle.
class Label : public Graphic, public Measurable {
 public:
  static void Describe(Fields<Label>& fields);

  const std::string& Text() const { return text; }
  void SetText(std::string value);

  /// Shows an entry of a string table, and follows the language until the next `SetText`.
  void SetKey(std::string newKey, std::vector<std::string> newArguments = {},
              std::string newTable = "UI");

  /// Switch it off for text that a player has written.
  void SetMarkup(bool value);

  /// The text without its markup.
  std::string ShownText();
  /// The text as it is set in the rectangle.
  const TextLayout& Layout();
  bool Overflows();

  Extent Measure(Axis axis) override;
  void Paint(Painter& painter, const Rect& rect) override;

 private:
  struct Pass;

  void OnCreate() override;

  void Translate();
  void Show(std::string value);
  void Invalidate();
  const std::vector<Letter>& Letters();
  TextLayout LayOut(float size, float width);
  void PaintPass(Painter& painter, const Rect& rect, const Pass& pass);

  std::string text;
  std::string key;
  std::string table = "UI";
  std::vector<std::string> arguments;

  Font font = Font::Body;
  float fontSize = 32;  ///< In screen units, as are the other sizes.
  float minFontSize = 22;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  bool markup = true;
  float outline = 0;  ///< The width of a rim around the letters.
  float shadow = 0;   ///< How far below them a copy of the rim lies.
  Color outlineColor = kBlack;

  std::optional<std::vector<Letter>> letters;
  std::optional<TextLayout> layout;
  Vector2 layoutRoom;
};

}  // namespace engine
