/*
 * Offers robot orders to conversations as dialogue functions, each of which finds a robot by name
 * and calls the matching state change. No robot is held between calls, so one created after
 * registration can take orders too.
 */
#include "game/characters/robots/robot_orders.h"

#include <string>

#include "engine/dialogue/dialogue.h"
#include "game/characters/robots/robot.h"

namespace characters::robots {

namespace {

/// Runs `order` on the robot of that name. Whether there is one.
template <class Order>
bool Give(const std::string& name, Order order) {
  const engine::Ref<Robot> robot = Robot::Find(name);
  if (robot) order(*robot);
  return static_cast<bool>(robot);
}

}  // namespace

void RegisterRobotOrders() {
  engine::Dialogue& dialogue = engine::GetDialogue();
  // Each robot calls this on creation. The functions are registered together, so finding this one
  // means that all are there; its name must match the one registered below.
  if (dialogue.IsRegistered("RobotCharge")) return;
  dialogue.RegisterFunction("RobotCharge", [](const std::string& name, double seconds) {
    return Give(name, [seconds](Robot& robot) {
      robot.ChangeStateToChargerState(static_cast<float>(seconds));
    });
  });
  dialogue.RegisterFunction("RobotDuty", [](const std::string& name) {
    return Give(name, [](Robot& robot) { robot.ChangeStateToMoveState(); });
  });
  dialogue.RegisterFunction("RobotStand", [](const std::string& name) {
    return Give(name, [](Robot& robot) { robot.ChangeStateToIdleState(); });
  });
  dialogue.RegisterFunction("RobotDie", [](const std::string& name) {
    return Give(name, [](Robot& robot) { robot.ChangeStateToDieState(); });
  });
}

}  // namespace characters::robots
