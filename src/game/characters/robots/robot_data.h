#pragma once

#include "engine/assets/asset.h"
#include "engine/base/values/math.h"

namespace core {
class Item;
}

namespace player {
class PlayerController;
}

namespace characters::robots {

/// How a guard robot watches: the reach of its eyes, how fast its attention fills and fades, and
/// the card that lets the player by. Lengths are in world units, angles in degrees.
class RobotData : public engine::Asset {
 public:
  enum class RobotType {
    Neutral = 0,     ///< Never looks for the player; it only patrols, stands, charges or dies.
    Aggressive = 1,  ///< Watches, fills its gauge, chases and catches the player.
  };

  static void Describe(engine::Fields<RobotData>& fields);
  void Validate(engine::Problems& problems) const override;

  RobotType Type() const { return robotType; }
  bool IsAggressive() const { return robotType == RobotType::Aggressive; }
  /// The full opening of the view cone: a player is in it while less than half of this off ahead.
  float AngleView() const { return angleView; }
  float LengthView() const { return lengthView; }
  float RadiusMinView() const { return radiusMinView; }
  float RadiusMaxView() const { return radiusMaxView; }
  /// The gauge's full value. Near, or upright further off, the gauge gains one a second.
  float AttentionScaleSize() const { return attentionScaleSize; }
  /// Seconds between the steps of a search, at each of which the gauge drops.
  float TimeStandbyMode() const { return timeStandbyMode; }
  /// What a search step takes off the gauge while it is at least half full, and below that.
  float AttentionScaleLoseFirstStage() const { return attentionScaleLoseFirstStage; }
  float AttentionScaleLoseSecondStage() const { return attentionScaleLoseSecondStage; }
  /// While the player carries one of it, the robot pays them no attention. May be none.
  engine::Ref<core::Item> Pass() const { return passItem; }

 private:
  RobotType robotType = RobotType::Neutral;
  float angleView = 30;
  float lengthView = 7;
  float radiusMinView = 3;
  float radiusMaxView = 5;
  float attentionScaleSize = 10;
  float timeStandbyMode = 3;
  float attentionScaleLoseFirstStage = 1;
  float attentionScaleLoseSecondStage = 3;
  engine::Ref<core::Item> passItem;
};

/// How a robot noticed the player.
enum class TargetType {
  View = 0,       ///< In its view cone.
  RadiusMin = 1,  ///< In the near sphere.
  RadiusMax = 2,  ///< In the far sphere.
};

/// What one scan saw. A scan makes a new one, or none; it never changes afterwards.
struct Target {
  engine::Ref<player::PlayerController> playerController;
  engine::Vector3 lastPosition;  ///< The player's, when the scan saw them.
  TargetType targetType = TargetType::View;
};

}  // namespace characters::robots
