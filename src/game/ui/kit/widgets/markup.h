#pragma once

#include <string>
#include <string_view>

#include "engine/base/values/color.h"

namespace ui {

/// `text` in the tags that make a label draw it in `color`. The alpha is left out.
std::string Colored(std::string_view text, engine::Color color);

}  // namespace ui
