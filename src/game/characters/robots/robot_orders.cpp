#include "game/characters/robots/robot_orders.h"

#include <string>

#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "game/characters/robots/robot.h"

namespace characters::robots {

namespace {

/// Runs `order` on the robot of that name.
template <class Order>
void Give(const std::string& name, Order order) {
  const engine::Ref<Robot> robot = Robot::Find(name);
  if (!robot) {
    engine::LogError("No robot named {} to give an order to", name);
    return;
  }
  order(*robot);
}

}  // namespace

void RegisterRobotOrders() {
  engine::Dialogue& dialogue = engine::GetDialogue();
  if (dialogue.IsRegistered("RobotCharge")) return;
  dialogue.RegisterFunction("RobotCharge", [](const std::string& name, double seconds) {
    Give(name,
         [seconds](Robot& robot) { robot.ChangeStateToChargerState(static_cast<float>(seconds)); });
  });
  dialogue.RegisterFunction("RobotDuty", [](const std::string& name) {
    Give(name, [](Robot& robot) { robot.ChangeStateToMoveState(); });
  });
  dialogue.RegisterFunction("RobotStand", [](const std::string& name) {
    Give(name, [](Robot& robot) { robot.ChangeStateToIdleState(); });
  });
  dialogue.RegisterFunction("RobotDie", [](const std::string& name) {
    Give(name, [](Robot& robot) { robot.ChangeStateToDieState(); });
  });
}

}  // namespace characters::robots
