// Whether the player always has something to do.

#include <memory>

#include "engine/base/error.h"
#include "engine/scene/world.h"
#include "engine/widgets/inspection.h"
#include "tools/drive/journey.h"
#include "tools/drive/targets.h"
#include "tools/support/scripted_game.h"

namespace drive {
namespace {

using engine::Value;
using tools::ScriptedGame;

/// The screen is looked at every so many frames.
constexpr int kFramesBetweenLooks = 30;

bool IsShown(const std::string& path) {
  const engine::Ref<engine::Node> node = FindNode(path);
  return node && IsVisible(*node);
}

/// What the quest box leads to, or empty.
std::string FollowedQuest() {
  const engine::Ref<engine::Node> name = FindNode("QuestsView/Name");
  return name && IsVisible(*name) ? engine::ShownText(*name) : std::string();
}

/// The player waits with nothing to do as they would feel it: the controls are theirs, for no menu,
/// conversation or lesson is open, and the quest box leads nowhere.
bool IsIdle() {
  return IsShown("Joystick") && !IsShown("TutorialMenu/Window") && FollowedQuest().empty();
}

class IdleWatch {
 public:
  explicit IdleWatch(double limit) : limit(limit) {}

  void AfterStep() {
    if (++frames % kFramesBetweenLooks != 0) return;
    idle = IsIdle() ? idle + kFramesBetweenLooks * ScriptedGame::kFrameSeconds : 0;
    if (idle <= limit) return;
    idle = 0;
    throw engine::Error(
        "the player has had nothing to do for {:.0f} s in {}: the controls are theirs and the "
        "quest box leads nowhere",
        limit, engine::World::Current().SceneName());
  }

 private:
  double limit;
  double idle = 0;  ///< Seconds.
  int frames = 0;
};

/// In the game: watches from now on, or no more with 0 seconds.
Value WatchIdle(ScriptedGame& game, const Arguments& arguments) {
  const double limit = arguments.Number(0, 0);
  if (limit <= 0) {
    game.AfterEachStep({});
  } else {
    game.AfterEachStep([watch = std::make_shared<IdleWatch>(limit)] { watch->AfterStep(); });
  }
  return {};
}

/// `expect_busy(seconds)`: holds for this run of the game and the later ones.
Value ExpectBusy(Journey& journey, const Arguments& arguments) {
  journey.ExpectBusy(arguments.Number(0, 0));
  return {};
}

const bool kIsGameAdded = AddGameVerbs({{"expect_busy", WatchIdle}});
const bool kIsScriptAdded = AddScriptVerbs({{"expect_busy", ExpectBusy}});

}  // namespace
}  // namespace drive
