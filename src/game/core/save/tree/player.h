#pragma once

#include <memory>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/math.h"
#include "game/core/save/skin.h"
#include "game/core/save/tree/save_data.h"
#include "game/core/save/tree/value_data.h"

namespace core {
class StatusValue;
}

namespace core::save {

/// Where the player is, how much energy they have and what they look like.
class Player : public SaveData {
 public:
  static void Describe(engine::Fields<Player>& fields);

  Player();

  int LocationID() const { return locationID.value; }
  void SetLocationID(int value);

  engine::Vector3 Position() const { return position; }
  void SetPosition(engine::Vector3 value);

  engine::Vector3 Rotation() const { return rotation; }  ///< Euler angles.
  void SetRotation(engine::Vector3 value);

  /// The very gauge that the player spends from. Spending records nothing; only `SetEnergy` does.
  const std::shared_ptr<core::StatusValue>& Energy() const { return energy; }
  void SetEnergy(std::shared_ptr<core::StatusValue> value);

  const Skin& GetSkin() const { return skin; }
  void SetSkin(Skin value);

 private:
  IntValue locationID;
  engine::Vector3 position;
  engine::Vector3 rotation;
  std::shared_ptr<core::StatusValue> energy;
  Skin skin;
};

}  // namespace core::save
