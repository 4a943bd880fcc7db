#pragma once

namespace engine {
class Node;
}

namespace world {
class LocationData;
}

namespace content {

/// Throws for the first thing in a location that the game would get wrong without a word, or that
/// would leave a new player without a way forward.
void CheckLocation(const engine::Node& scene, const world::LocationData& location);

}  // namespace content
