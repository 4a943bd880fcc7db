#pragma once

namespace characters::robots {

/// Lets conversations give guard robots orders, naming a robot by its node:
/// `RobotCharge('GuardPatrol', 30)` sends it to charge for so many seconds, `RobotDuty(name)` back
/// to duty, `RobotStand(name)` makes it stand, and `RobotDie(name)` kills it. Each gives whether
/// such a robot was there to take the order: none is while its node is off. Registering again
/// changes nothing.
void RegisterRobotOrders();

}  // namespace characters::robots
