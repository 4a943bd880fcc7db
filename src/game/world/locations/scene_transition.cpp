/*
 * Finds the exit towards a location by asking the registered exits in turn where they lead, and
 * gives an empty reference if none matches.
 */
#include "game/world/locations/scene_transition.h"

#include "game/world/locations/location_data.h"

namespace world {

engine::Ref<engine::Node> SceneTransition::GetTransform(int locationID) {
  for (const engine::Ref<IMoveToScene>& exit : ALL) {
    if (exit->NextLocation()->LocationID() == locationID) return exit->Transform();
  }
  return {};
}

}  // namespace world
