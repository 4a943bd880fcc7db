#pragma once

#include <functional>

#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"
#include "game/core/agents/abstract_state.h"

namespace engine {
class Node;
}
namespace player {
class PlayerController;
}

namespace characters {

/// The orders of a character's states. Callbacks take nothing, give nothing and may be empty.

/// To walk to a point and turn there.
class MoveToTransition : public core::Transition {
 public:
  MoveToTransition(engine::Vector3 point, engine::Vector3 rotation, std::function<void()> onFinish)
      : point(point), rotation(rotation), onFinish(std::move(onFinish)) {}

  engine::Vector3 Point() const { return point; }
  /// Euler degrees, to take on arrival.
  engine::Vector3 Rotation() const { return rotation; }
  /// Runs once the character has arrived and turned.
  const std::function<void()>& OnFinish() const { return onFinish; }

 private:
  engine::Vector3 point;
  engine::Vector3 rotation;
  std::function<void()> onFinish;
};

/// To follow the player.
class MoveToPlayerTransition : public core::Transition {
 public:
  MoveToPlayerTransition(engine::Ref<player::PlayerController> player,
                         std::function<void()> onUpdateProperties)
      : player(player), onUpdateProperties(std::move(onUpdateProperties)) {}

  /// Empty once that player is gone.
  engine::Ref<player::PlayerController> Player() const { return player; }
  /// Where the player stands; the origin once they are gone.
  engine::Vector3 Point() const;
  const std::function<void()>& OnUpdateProperties() const { return onUpdateProperties; }
  /// Runs the callback, which saves the follower, after every choice of way.
  void UpdateProperties() const {
    if (onUpdateProperties) onUpdateProperties();
  }

 private:
  engine::Ref<player::PlayerController> player;
  std::function<void()> onUpdateProperties;
};

/// To walk up to a point that moves, such as the spot behind the player, or climb to it.
class MoveToTargetTransition : public core::Transition {
 public:
  MoveToTargetTransition(engine::Ref<engine::Node> point, std::function<void()> onFinish)
      : point(point), onFinish(std::move(onFinish)) {}

  engine::Ref<engine::Node> Target() const { return point; }
  /// Where the target is now.
  engine::Vector3 Point() const;
  /// Runs once the character has come there.
  const std::function<void()>& OnFinish() const { return onFinish; }

 private:
  engine::Ref<engine::Node> point;
  std::function<void()> onFinish;
};

/// To sit on a seat.
class SitToTargetTransition : public core::Transition {
 public:
  explicit SitToTargetTransition(engine::Ref<engine::Node> point) : point(point) {}

  engine::Ref<engine::Node> Target() const { return point; }

 private:
  engine::Ref<engine::Node> point;
};

}  // namespace characters
