#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/platform/window/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/characters/robots/robot.h"
#include "game/characters/robots/trash/trash_robot.h"
#include "game/objects/factory/trash_robots.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "tools/bench/figure.h"
#include "tools/bench/prepared_game.h"

namespace bench {
namespace {

constexpr int kMeasuredFrames = 1200;
/// Where the player walks in circles: before the hall, in the sight of the patrol and the post.
constexpr engine::Vector3 kBeforeTheHall(-2, 0, 3);
/// The guards before the hall.
constexpr int kLeastRobots = 3;
/// Trash robots sent out of the hall before the frames are measured.
constexpr int kTrashRobots = 3;
/// Less than this over the frames measured, and a guard on a round was not really walking.
constexpr float kLeastWalk = 8;

/// The trash robots in the scene now.
std::size_t CountTrashRobots() {
  return engine::World::Current().Root().GetAllInChildren<characters::robots::TrashRobot>().size();
}

/// The mean undrawn frame in the Works' yard with every robot there at work: the guards walk their
/// rounds and watch, while the player walks in circles before them with the pass, which keeps them
/// looking without a chase, and trash robots are out in the yard.
double MeasureRobots() {
  PreparedGame game(
      {.location = "works_yard", .at = kBeforeTheHall, .items = {{"factory_pass", 1}}});
  game.EnterLevel();
  const std::vector<engine::Ref<characters::robots::Robot>> robots(
      characters::robots::Robot::All().begin(), characters::robots::Robot::All().end());
  if (std::ssize(robots) < kLeastRobots) throw engine::Error("not every guard is at work");
  const engine::Ref<objects::TrashRobots> spawner =
      engine::World::Current().Root().GetInChildren<objects::TrashRobots>();
  if (!spawner) throw engine::Error("the yard has no trash robots");
  spawner->StartSpawn(kTrashRobots, true);
  game.StepUntil([] { return CountTrashRobots() >= kTrashRobots; });

  for (const engine::Key key : {engine::Key::W, engine::Key::D}) {
    engine::GetInput().Push(engine::KeyInput{key});
  }
  std::vector<float> walked(robots.size());
  double total = 0;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    std::vector<engine::Vector3> before;
    for (const auto& robot : robots) before.push_back(robot->GetNode().Position());
    total += Milliseconds([&] { game.Step(); });
    for (std::size_t index = 0; index < robots.size(); ++index) {
      walked[index] += glm::distance(before[index], robots[index]->GetNode().Position());
    }
  }
  float farthest = 0;
  for (const float distance : walked) farthest = std::max(farthest, distance);
  if (farthest < kLeastWalk) throw engine::Error("no guard has walked its round");
  return total / kMeasuredFrames;
}

const bool kIsAdded = AddFigures({{"logic_ms_robots", MeasureRobots}});

}  // namespace
}  // namespace bench
