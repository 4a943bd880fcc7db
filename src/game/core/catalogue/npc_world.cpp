/*
 * Holds the one NPCWorld in a function-local static built on first use, so Set and Get work even
 * while files are still being loaded.
 */
#include "game/core/catalogue/npc_world.h"

namespace core {
namespace {

std::unique_ptr<NPCWorld>& Current() {
  static std::unique_ptr<NPCWorld> world = std::make_unique<NPCWorld>();
  return world;
}

}  // namespace

NPCWorld& NPCWorld::Get() { return *Current(); }

bool NPCWorld::Set(std::unique_ptr<NPCWorld> world) {
  Current() = std::move(world);
  return true;
}

}  // namespace core
