// Getting about, with a thumb on the on-screen stick.

#include "engine/scene/time.h"
#include "game/characters/movement/ai_path.h"
#include "game/objects/interactive_object.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "tools/drive/finger.h"
#include "tools/drive/targets.h"
#include "tools/drive/verb.h"
#include "tools/support/scripted_game.h"

namespace drive {
namespace {

using characters::AIPath;
using engine::Error;
using engine::Flat;
using engine::Ref;
using engine::Value;
using engine::Vector2;
using engine::Vector3;
using player::PlayerController;
using tools::ScriptedGame;

constexpr char kStick[] = "Joystick";
constexpr float kFullTilt = 200;  ///< Screen units from the stick's middle: past its rim.
constexpr float kCornerReach = 0.25f;
constexpr float kDefaultReach = 0.4f;
/// The walk has failed when it gets no closer to its next corner for this long.
constexpr double kPatienceSeconds = 3;
constexpr float kProgress = 0.05f;

struct Goal {
  Vector3 point;
  float reach = kDefaultReach;  ///< Over the ground.
};

/// Of a path or {x, y, z}. A usable object is reached as soon as it can be used.
Goal GoalOf(const Value& place, const PlayerController& player) {
  if (place.IsList()) {
    const Value::List& axes = place.AsList();
    return {{axes.at(0).AsNumber(), axes.at(1).AsNumber(), axes.at(2).AsNumber()}};
  }
  const engine::Node& node = RequireNode(place.AsString());
  if (const auto object = node.Get<objects::InteractiveObject>()) {
    return {object->PointMove(), std::min(player.ReachOf(*object), object->RandiusView())};
  }
  return {node.Position()};
}

class Walk {
 public:
  Walk(ScriptedGame& game, Ref<PlayerController> player, Goal goal)
      : player(player), goal(std::move(goal)), thumb(Finger::Free(game)) {}

  void Run() {
    thumb.Press(Value(kStick));
    middle = thumb.Position();
    for (const Vector3& corner : AIPath::GetPath(player->GetNode().Position(), goal.point)) {
      HeadFor(corner);
    }
    thumb.Release();
  }

 private:
  Vector3 WayTo(Vector3 point) const { return Flat(point - player->GetNode().Position()); }

  /// Also when the way has led out of the location, or something has taken the HUD away.
  bool IsOver() const {
    return !player || glm::length(WayTo(goal.point)) <= goal.reach || !IsVisible(*stick);
  }

  void HeadFor(Vector3 corner) {
    float nearest = std::numeric_limits<float>::max();
    double deadline = 0;
    while (!IsOver()) {
      const Vector3 way = WayTo(corner);
      const float distance = glm::length(way);
      if (distance <= kCornerReach) return;

      if (distance < nearest - kProgress) {
        nearest = distance;
        deadline = engine::GameTime() + kPatienceSeconds;
      } else if (engine::GameTime() > deadline) {
        const Vector3 at = player->GetNode().Position();
        thumb.Release();
        throw Error("the player is stuck at {:.1f}, {:.1f}, {:.1f}", at.x, at.y, at.z);
      }
      const Vector3 tilt = glm::inverse(player->Space()) * way / distance;
      thumb.MoveTo(middle + Vector2(tilt.x, tilt.z) * kFullTilt, 0);
    }
  }

  Ref<PlayerController> player;
  Goal goal;
  Finger thumb;
  Ref<engine::Node> stick = &RequireNode(kStick);
  Vector2 middle;
};

Value WalkTo(ScriptedGame& game, const Arguments& arguments) {
  const Ref<PlayerController> player = player::PlayerManager::GetPlayerController();
  if (!player) throw Error("there is no player");

  Goal goal = GoalOf(arguments[0], *player);
  goal.reach = static_cast<float>(arguments.Number(1, goal.reach));
  Walk(game, player, goal).Run();
  return {};
}

const bool kIsAdded = AddGameVerbs({{"walk_to", WalkTo}});

}  // namespace
}  // namespace drive
