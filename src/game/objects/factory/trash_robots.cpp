#include "game/objects/factory/trash_robots.h"

#include "game/objects/interactive_game_object.h"

namespace objects {

void TrashRobots::Describe(engine::Fields<TrashRobots>& /*fields*/) {}

void TrashRobots::StartSpawn(int /*count*/, bool /*isRealtime*/) {}
engine::Ref<engine::Node> TrashRobots::GetRandomPoint() const { return {}; }
const engine::AssetReference& TrashRobots::GetRandomPrefab() const {
  static const engine::AssetReference kNone;
  return kNone;
}
engine::Ref<engine::Node> TrashRobots::GetPoint(const InteractiveGameObject& /*templateObject*/) {
  return {};
}
void TrashRobots::Spawn(engine::Ref<InteractiveGameObject> /*templateObject*/,
                        engine::Ref<engine::Node> /*point*/) {}
void TrashRobots::OnRemoveObject(engine::Ref<InteractiveObject> /*object*/) {}

}  // namespace objects
