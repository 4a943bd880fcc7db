#include "engine/platform/window/input.h"
#include "game/objects/interactive_object.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "tools/bench/crowds.h"
#include "tools/bench/figure.h"
#include "tools/bench/prepared_game.h"

namespace bench {
namespace {

constexpr int kMeasuredFrames = 1200;
constexpr float kLeastDistance = 30;  ///< Less than this, and the player was not really walking.

/// The mean undrawn frame while the player walks in circles among that many objects.
double MeasureLogic(int objectCount) {
  PreparedGame game({.at = kClearing, .objects = ManyObjects(objectCount)});
  game.EnterLevel();
  if (std::ssize(objects::InteractiveObject::All()) < objectCount) {
    throw engine::Error("not all objects have been restored");
  }

  for (const engine::Key key : {engine::Key::W, engine::Key::D}) {
    engine::GetInput().Push(engine::KeyInput{key});
  }
  const engine::Node& player = player::PlayerManager::GetPlayerController()->GetNode();
  double total = 0;
  float walked = 0;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    const engine::Vector3 before = player.Position();
    total += Milliseconds([&] { game.Step(); });
    walked += glm::distance(before, player.Position());
  }
  if (walked < kLeastDistance) throw engine::Error("the player has not walked");
  return total / kMeasuredFrames;
}

const bool kIsAdded = AddFigures({
    {"logic_ms_500", [] { return MeasureLogic(500); }},
    {"logic_ms_5000", [] { return MeasureLogic(5000); }},
});

}  // namespace
}  // namespace bench
