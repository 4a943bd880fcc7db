/*
 * Writes a colour as six hex digits in a tag around the text.
 */
#include "game/ui/kit/widgets/markup.h"

#include <fmt/format.h>

#include "engine/base/values/math.h"

namespace ui {

std::string Colored(std::string_view text, engine::Color color) {
  const auto byte = [](float channel) {
    // Clamping keeps each channel to two digits; 0.2 gives 51, written as 33.
    return engine::RoundToInt(engine::Clamp01(channel) * 255);
  };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g),
                     byte(color.b), text);
}

}  // namespace ui
