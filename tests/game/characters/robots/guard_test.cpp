/*
 * Prepares the world that the guard tests run in. The constructor registers two robot records and
 * a dialogue database as assets, and the static builders return scene JSON for a test to enter.
 * The pieces are tied together by name alone: a yard names its robot data by asset path and its
 * conversation by title, and its nodes refer to each other through `$ref`, so a name changed in
 * one place has to change in the others.
 */
#include "tests/game/characters/robots/guard_test.h"

#include <fmt/format.h>

#include "engine/dialogue/dialogue.h"
#include "game/player/input/player_input.h"

namespace tests {

GuardTest::GuardTest() {
  // Only this record sets a type and a pass item. "robots/idle" leaves both at their defaults, and
  // the tests count on such a robot taking no notice of the player.
  Add("robots/watchful", R"("$type": "RobotData", "robotType": "Aggressive",
      "passItem": "items/key")");
  Add("robots/idle", R"("$type": "RobotData")");

  auto database = std::make_unique<engine::DialogueDatabase>();
  database->actors = {{.name = "Player", .isPlayer = true}, {.name = "Guard"}};
  database->conversations = {
      {.title = "Caught",
       .conversant = "Guard",
       .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = "Halt"}}},
  };
  // Ownership passes to the asset store here, so `database` is null afterwards and has to be
  // filled in above.
  engine::GetDialogue().SetDatabase(
      engine::GetSystem<engine::Assets>().Add("dialogue/guards", std::move(database)));
}

std::string GuardTest::Yard(std::string_view data, std::optional<std::vector<Waypoint>> route,
                            std::string_view more) {
  std::string points;
  std::string refs;
  // No route and an empty route give the same empty list; only `routeField` below keeps them
  // apart.
  const std::vector<Waypoint> waypoints = route.value_or(std::vector<Waypoint>{});
  for (std::size_t index = 0; index < waypoints.size(); ++index) {
    const Waypoint& point = waypoints[index];
    points += fmt::format(R"({}{{"name": "Point{}", "position": [{}, {}, {}],
        "components": [{{"$type": "Point", "timeWait": {}}}]}})",
                          index ? "," : "", index, point.at.x, point.at.y, point.at.z, point.wait);
    refs += fmt::format(R"({}{{"$ref": "Point{}"}})", index ? "," : "", index);
  }
  // Without a route the robot gets no "points" and stands idle. With an empty one it refers to a
  // path of no points and stands watch in `MoveState`. The Route node is written either way.
  const std::string routeField = !route ? "" : R"("points": {"$ref": "Route"},)";
  return fmt::format(R"({{"name": "Yard", "children": [
      {{"name": "Guard", "components": [
        {{"$type": "CapsuleMover", "radius": 0.5, "height": 1.6, "center": [0, 0.8, 0]}},
        {{"$type": "ConversationTrigger", "title": "Caught"}}, {{"$type": "ConversationEvents"}},
        {{"$type": "Robot", "data": "{}", {}
          "movementData": {{"speed": 2, "runSpeed": 4, "hoverSpeed": 0, "crouchSpeed": 0,
                            "rotationSpeed": 6}},
          "playerMask": 512, "obstacleMask": 1, "pointKick": {{"$ref": "Kick"}},
          "chargePoint": {{"$ref": "Charger"}}, "attentionScaleView": {{"$ref": "Gauge"}}}}],
        "children": [{{"name": "Gauge", "components": [{{"$type": "AttentionScaleView", "attentionView": {{"$ref": "Rising"}},
              "attentionFill": {{"$ref": "Fill"}}, "moveView": {{"$ref": "Alarm"}}}}],
          "children": [
            {{"name": "Rising", "components": [{{"$type": "FadeGroup"}}],
              "children": [{{"name": "Fill", "components": [{{"$type": "Picture"}}]}}]}},
            {{"name": "Alarm", "components": [{{"$type": "FadeGroup"}}]}}]}}]}},
      {{"name": "Kick", "position": [20, 0, 0]}},
      {{"name": "Charger", "position": [-6, 0, 0], "rotation": [0, 270, 0]}},
      {{"name": "Route", "components": [{{"$type": "PointPath", "points": [{}]}}],
        "children": [{}]}}{}{}]}})",
                     data, routeField, refs, points, more.empty() ? "" : ",", more);
}

std::string GuardTest::Wall(float z) {
  return fmt::format(R"({{"name": "Wall", "position": [0, 1.5, {}],
      "components": [{{"$type": "BoxCollider", "size": [8, 3, 0.4]}}]}})",
                     z);
}

void GuardTest::Crouch(bool value) { Player()->GetPlayerInput()->OnCrouch(value); }

}  // namespace tests
