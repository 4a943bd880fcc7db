/*
 * Answers questions about what is on the screen by walking the graphics of the canvases and
 * testing each label's node for visibility. The two searches return readable lines, which are
 * empty when nothing is amiss.
 */
#include "engine/widgets/inspection.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/localization.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvases.h"
#include "engine/widgets/text/label.h"

namespace engine {

bool IsWidgetVisible(const Node& node) {
  constexpr float kFaintestAlpha = 0.01f;
  const Ref<Widget> widget = node.Get<Widget>();
  const Ref<Canvas> canvas = node.GetInParents<Canvas>();
  // These checks come first because the clip test below needs the widget, and they spare working
  // out an appearance for hidden nodes.
  if (!widget || !node.IsActive() || !canvas || !canvas->IsEnabled()) return false;
  const Appearance appearance = Appearance::Of(node);
  return appearance.alpha >= kFaintestAlpha &&
         !appearance.clip.Intersection(widget->ScreenRect()).IsEmpty();
}

std::string ShownText(const Node& node) {
  const Ref<Label> label = node.GetInChildren<Label>();
  return label ? label->ShownText() : "";
}

std::vector<std::string> FindOverflowingText() {
  std::vector<std::string> found;
  GetSystem<Canvases>().VisitGraphics([&](Graphic& graphic, const Appearance&) {
    auto* label = dynamic_cast<Label*>(&graphic);
    // The visibility test comes last, so it is made only for labels that do overflow.
    if (!label || !label->Overflows() || !IsWidgetVisible(label->GetNode())) return;
    const Vector2 room = WidgetOf(*label).Size();
    found.push_back(fmt::format("{}: \"{}\" does not fit {:.0f} by {:.0f}", label->GetNode().Path(),
                                label->ShownText(), room.x, room.y));
  });
  return found;
}

namespace {

/// A letter or digit of any script: every byte of a character beyond ASCII counts.
bool IsWordByte(char byte) {
  // The casts matter where `char` is signed: `std::isalnum` is undefined for negative values other
  // than EOF.
  return static_cast<unsigned char>(byte) >= 0x80 || std::isalnum(static_cast<unsigned char>(byte));
}

/// Whether `text` holds `key` as a word of its own. A key without a letter, such as a number that a
/// text was asked for, shows nothing amiss.
bool ShowsKey(std::string_view text, std::string_view key) {
  // This also turns away an empty key, which the search below would find everywhere.
  if (std::ranges::none_of(
          key, [](char byte) { return std::isalpha(static_cast<unsigned char>(byte)); })) {
    return false;
  }
  // Each occurrence is tried, since an early one may be part of a longer word. The key "play" is
  // passed over in "player" but found in "player, play!". Moving on by one byte also catches
  // overlapping occurrences.
  for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
    const std::size_t end = at + key.size();
    if ((at == 0 || !IsWordByte(text[at - 1])) && (end == text.size() || !IsWordByte(text[end]))) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> FindShownKeys() {
  std::vector<std::string> found;
  const auto& missing = GetSystem<Localization>().Missing();
  // Without missing texts there is nothing to look for, so the graphics are not visited.
  if (missing.empty()) return found;
  GetSystem<Canvases>().VisitGraphics([&](Graphic& graphic, const Appearance&) {
    auto* label = dynamic_cast<Label*>(&graphic);
    if (!label || !IsWidgetVisible(label->GetNode())) return;
    const std::string shown = label->ShownText();
    // A label that shows several missing keys gets a line for each.
    for (const MissingText& text : missing) {
      if (!ShowsKey(shown, text.key)) continue;
      found.push_back(fmt::format(
          "{}: \"{}\" shows the key \"{}\" of the table {}, which has no text in \"{}\"",
          label->GetNode().Path(), shown, text.key, text.table, text.language));
    }
  });
  return found;
}

}  // namespace engine
