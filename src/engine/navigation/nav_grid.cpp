/*
 * Turns a navigation grid into raw bytes of memory and back, the walker first and then the floors
 * end to end, with no count stored.
 */
#include "engine/navigation/nav_grid.h"

#include <cstring>

#include "engine/base/fields/fields.h"

namespace engine {

void NavWalker::Describe(Fields<NavWalker>& fields) {
  fields.Optional("radius", &NavWalker::radius);
  fields.Optional("height", &NavWalker::height);
  fields.Optional("stepHeight", &NavWalker::stepHeight);
  fields.Optional("slopeLimit", &NavWalker::slopeLimit);
}

std::string NavGrid::ToBytes() const {
  std::string bytes(reinterpret_cast<const char*>(&walker), sizeof walker);
  for (const Floor& floor : floors)
    bytes.append(reinterpret_cast<const char*>(&floor), sizeof floor);
  return bytes;
}

NavGrid NavGrid::FromBytes(std::string_view bytes) {
  // A floor is larger than a walker, so this remainder fits only a walker followed by whole
  // floors: empty input throws, and a lone walker gives a grid without floors.
  if (bytes.size() % sizeof(Floor) != sizeof(NavWalker)) {
    throw Error("{} bytes are not a whole navigation grid", bytes.size());
  }
  NavGrid grid;
  std::memcpy(&grid.walker, bytes.data(), sizeof(NavWalker));
  for (std::size_t at = sizeof(NavWalker); at < bytes.size(); at += sizeof(Floor)) {
    std::memcpy(&grid.floors.emplace_back(), &bytes[at], sizeof(Floor));
  }
  return grid;
}

}  // namespace engine
