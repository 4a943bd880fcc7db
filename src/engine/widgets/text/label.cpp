/*
 * Shows plain or translated text in a rectangle. It goes through two caches: `letters`, read from
 * the text and its markup, and `layout`, the lines set for the current room. `Show` and
 * `SetMarkup` drop both through `Invalidate` when something changes, and the next call that needs
 * them builds them again. Painting draws the same lines in up to three coats.
 */
#include "engine/widgets/text/label.h"

#include <limits>
#include <utility>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/utf8.h"
#include "engine/widgets/canvases.h"
#include "engine/widgets/drawing/painter.h"

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 2;

/// 0, 0.5 or 1: how much of the spare room lies before the text.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  return static_cast<int>(alignment) * 0.5f;
}

}  // namespace

/// One coat of all the letters.
struct Label::Pass {
  float outline = 0;
  float drop = 0;
  std::optional<Color> color;  ///< None for the letters' own.
};

ENGINE_REGISTER(Label);

void Label::Describe(Fields<Label>& fields) {
  fields.Base<Graphic>();
  fields.Optional("text", &Label::text);
  fields.Optional("key", &Label::key).KeyOf("UI");
  fields.Optional("table", &Label::table);
  fields.Optional("arguments", &Label::arguments);
  fields.Optional("font", &Label::font);
  fields.Optional("fontSize", &Label::fontSize);
  fields.Optional("minFontSize", &Label::minFontSize);
  fields.Optional("align", &Label::align);
  fields.Optional("verticalAlign", &Label::verticalAlign);
  fields.Optional("wrap", &Label::wrap);
  fields.Optional("markup", &Label::markup);
  fields.Optional("outline", &Label::outline);
  fields.Optional("shadow", &Label::shadow);
  fields.Optional("outlineColor", &Label::outlineColor);
}

void Label::SetText(std::string value) {
  // Without a key, the next change of language leaves this text alone.
  key.clear();
  Show(std::move(value));
}

void Label::SetKey(std::string newKey, std::vector<std::string> newArguments,
                   std::string newTable) {
  key = std::move(newKey);
  arguments = std::move(newArguments);
  table = std::move(newTable);
  Show(engine::Translate(table, key, arguments));
}

void Label::SetMarkup(bool value) {
  if (std::exchange(markup, value) != value) Invalidate();
}

std::string Label::ShownText() {
  std::string shown;
  for (const Letter& letter : Letters()) AppendCharacter(shown, letter.character);
  return shown;
}

const TextLayout& Label::Layout() {
  const Vector2 room = WidgetOf(*this).Size();
  if (layout && room == layoutRoom) return *layout;

  layoutRoom = room;
  layout = LayOut(fontSize, room.x);
  // At least 1, since the layout divides by the font size.
  const float smallest = std::max(minFontSize, 1.0f);
  // From 32 down to 22 this sets the text at most six times: 32, 30, 28, 26, 24 and 22. A word
  // broken in the middle counts as not fitting, and at the smallest size the result stands even if
  // it overflows.
  while (layout->fontSize > smallest && (layout->breaksWord || !layout->Fits(room))) {
    layout = LayOut(std::max(layout->fontSize - kShrinkStep, smallest), room.x);
  }
  return *layout;
}

bool Label::Overflows() { return !Layout().Fits(layoutRoom); }

Extent Label::Measure(Axis axis) {
  const float width = axis == kHorizontal ? kEndless : WidgetOf(*this).Size().x;
  // Measured at the full font size, apart from the cached layout. The minimum stays 0, so a group
  // may squeeze the label, which then shrinks its letters in `Layout`.
  return {.preferred = LayOut(fontSize, width).size[axis]};
}

void Label::Paint(Painter& painter, const Rect& rect) {
  // The rim fades with the label: alphas of 0.8 and 0.5 give 0.4.
  const Color rim = outlineColor.WithAlpha(outlineColor.a * GetColor().a);
  // Back to front, since each coat covers the one before.
  if (shadow > 0) PaintPass(painter, rect, {outline, shadow, rim});
  if (outline > 0) PaintPass(painter, rect, {outline, 0, rim});
  PaintPass(painter, rect, {});
}

void Label::OnCreate() {
  GetSystem<Localization>().onLanguageChanged.Add(this, &Label::Translate);
  // A label that comes with a key needs its text now, not only at the next change of language.
  Translate();
}

void Label::Translate() {
  if (!key.empty()) Show(engine::Translate(table, key, arguments));
}

void Label::Show(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Invalidate();
}

void Label::Invalidate() {
  // The lines hold indices into `letters`, so the two must go together.
  letters.reset();
  layout.reset();
  // A counter in a rectangle of its own can tick without anything being laid out.
  const Ref<Widget> widget = GetComponent<Widget>();
  if (widget && (widget->FitsContent(kHorizontal) || widget->FitsContent(kVertical))) {
    GetSystem<Canvases>().InvalidateLayout();
  }
}

const std::vector<Letter>& Label::Letters() {
  if (!letters) letters = ReadLetters(text, font, markup);
  return *letters;
}

TextLayout Label::LayOut(float size, float width) {
  return {Letters(), size, wrap ? width : kEndless};
}

void Label::PaintPass(Painter& painter, const Rect& rect, const Pass& pass) {
  const TextLayout& set = Layout();
  const float size = set.fontSize;
  // In a height of 100, text 40 high in the middle starts 60 * 0.5 = 30 below the top. If it is
  // too high, the spare room is negative and it sticks out evenly at both ends.
  const float top = rect.max.y - (rect.Size().y - set.size.y) * ShareBefore(verticalAlign);
  // Capitals stand in the middle of their line, which is where the eye wants a caption.
  Vector2 pen{0,
              top - pass.drop - size * (kLineHeight + GetSystem<Fonts>().CapitalHeight(font)) / 2};
  for (const TextLayout::Line& line : set.lines) {
    pen.x = rect.min.x + (rect.Size().x - line.width) * ShareBefore(align);
    for (const Letter& letter : std::span(Letters()).subspan(line.begin, line.end - line.begin)) {
      const Color own =
          letter.color ? letter.color->WithAlpha(letter.color->a * GetColor().a) : GetColor();
      painter.DrawGlyph(letter.font, letter.character, size, pass.outline, pen,
                        pass.color.value_or(own));
      pen.x += letter.advance * size;
    }
    pen.y -= size * kLineHeight;
  }
}

}  // namespace engine
