#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "engine/platform/window/input.h"
#include "game/characters/movement/npc_controller.h"
#include "game/characters/movement/states/move_state.h"
#include "game/characters/npc.h"
#include "game/core/save/change_queue.h"
#include "game/core/save/data.h"
#include "game/objects/interactive_object.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/world/locations/level_manager.h"
#include "tools/bench/crowds.h"
#include "tools/bench/figure.h"
#include "tools/bench/prepared_game.h"

namespace bench {
namespace {

constexpr int kMeasuredFrames = 1200;
constexpr float kLeastDistance = 30;  ///< Less than this, and the player was not really walking.
/// Fewer saves than this over the frames measured, and their cost is not in the figures.
constexpr int kLeastSaves = 5;

/// The undrawn frames, in milliseconds, while the player walks in circles among that many objects.
/// The restored objects and the farm at work keep the save busy, so its writes fall among them.
std::vector<double> WalkAmong(int objectCount) {
  PreparedGame game({.at = kClearing, .objects = ManyObjects(objectCount)});
  game.EnterLevel();
  if (std::ssize(objects::InteractiveObject::All()) < objectCount) {
    throw engine::Error("not all objects have been restored");
  }

  for (const engine::Key key : {engine::Key::W, engine::Key::D}) {
    engine::GetInput().Push(engine::KeyInput{key});
  }
  const engine::Node& player = player::PlayerManager::GetPlayerController()->GetNode();
  std::vector<double> frames;
  float walked = 0;
  int saves = 0;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    const engine::Vector3 before = player.Position();
    const std::size_t queued = core::Data::UploadDatas().Size();
    frames.push_back(Milliseconds([&] { game.Step(); }));
    walked += glm::distance(before, player.Position());
    if (core::Data::UploadDatas().Size() < queued) ++saves;  // A batch has gone to the store.
  }
  if (walked < kLeastDistance) throw engine::Error("the player has not walked");
  if (saves < kLeastSaves) throw engine::Error("the game has saved only {} times", saves);
  return frames;
}

/// The mean undrawn frame among that many objects.
double MeasureLogic(int objectCount) {
  const std::vector<double> frames = WalkAmong(objectCount);
  return std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
}

/// The worst of them.
double MeasureWorstLogic(int objectCount) { return std::ranges::max(WalkAmong(objectCount)); }

/// Where the player stands in Millbrook's square, clear of the people's homes.
constexpr engine::Vector3 kSquare(-1, 0, -1);
/// Less than this over the frames measured, and a person was not really walking.
constexpr float kLeastWalk = 8;

/// The mean undrawn frame in Millbrook while every person walks from one person's home to the
/// next, each sent on as soon as they arrive, and the player walks in circles among them.
double MeasureWalkingPeople() {
  PreparedGame game({.location = "millbrook", .at = kSquare});
  game.EnterLevel();
  std::vector<engine::Ref<characters::NPC>> people =
      objects::InteractiveObject::AllOf<characters::NPC>();
  if (people.size() < 2) throw engine::Error("there are not people enough in Millbrook");

  std::vector<engine::Vector3> homes;
  for (const auto& person : people) homes.push_back(person->GetNode().Position());
  std::map<const characters::NPC*, std::size_t> next;
  std::map<const characters::NPC*, float> walked;
  const auto sendOn = [&](characters::NPC& person) {
    std::size_t& target = next[&person];
    target = (target + 1) % homes.size();
    person.Controller()->MoveTo(world::LevelManager::LevelID(), homes[target], {});
  };
  for (std::size_t index = 0; index < people.size(); ++index) {
    next[people[index].Get()] = index;
    sendOn(*people[index]);
  }

  for (const engine::Key key : {engine::Key::W, engine::Key::D}) {
    engine::GetInput().Push(engine::KeyInput{key});
  }
  double total = 0;
  std::vector<engine::Vector3> before(people.size());
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    for (std::size_t index = 0; index < people.size(); ++index) {
      before[index] = people[index]->GetNode().Position();
    }
    total += Milliseconds([&] { game.Step(); });
    for (std::size_t index = 0; index < people.size(); ++index) {
      characters::NPC& person = *people[index];
      walked[&person] += glm::distance(before[index], person.GetNode().Position());
      if (person.Controller()->CurrentState().As<characters::MoveState>()) sendOn(person);
    }
  }
  for (const auto& person : people) {
    if (walked[person.Get()] < kLeastWalk) {
      throw engine::Error("{} has not walked", person->GetNode().Name());
    }
  }
  return total / kMeasuredFrames;
}

const bool kIsAdded = AddFigures({
    {"logic_ms_500", [] { return MeasureLogic(500); }},
    {"logic_ms_5000", [] { return MeasureLogic(5000); }},
    {"logic_worst_ms_5000", [] { return MeasureWorstLogic(5000); }},
    {"logic_ms_npc", MeasureWalkingPeople},
});

}  // namespace
}  // namespace bench
