#pragma once

// What a player would see on the screen, for tests and tools.

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Whether `node` is an active widget that is not faded out, clipped away or off the screen.
/// It may still be covered: ask `PointerRouter::NodeAt`.
bool IsWidgetVisible(const Node& node);

/// The text of the first active label on `node` or below it, without markup; empty for none.
std::string ShownText(const Node& node);

/// One line for each visible label whose text does not fit its rectangle, even when shrunk.
std::vector<std::string> FindOverflowingText();

/// One line for each visible label that shows a key, as a word of its text, for want of the key's
/// text: it names the table, the key and the language that lacks it.
std::vector<std::string> FindShownKeys();

}  // namespace engine
