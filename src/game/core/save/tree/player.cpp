/*
 * Names the saved fields of the player, and pairs each setter's change with an upload of that one
 * field.
 */
#include "game/core/save/tree/player.h"

#include "engine/base/fields/fields.h"
#include "game/core/records/status_value.h"

namespace core::save {

void Player::Describe(engine::Fields<Player>& fields) {
  fields.Optional("locationID", &Player::locationID);
  fields.Optional("position", &Player::position);
  fields.Optional("rotation", &Player::rotation);
  fields.Optional("energy", &Player::energy);
  fields.Optional("skin", &Player::skin);
}

// Energy starts as a default StatusValue, so the pointer is not null before a save is read or
// SetEnergy is called.
Player::Player() : SaveData("player"), energy(std::make_shared<core::StatusValue>()) {}

void Player::SetLocationID(int value) {
  locationID = {value};
  RecordUpload(PathOf("locationID"), engine::ToJson(locationID));
}

void Player::SetPosition(engine::Vector3 value) {
  position = value;
  RecordUpload(PathOf("position"), engine::ToJson(position));
}

void Player::SetRotation(engine::Vector3 value) {
  rotation = value;
  RecordUpload(PathOf("rotation"), engine::ToJson(rotation));
}

void Player::SetEnergy(std::shared_ptr<core::StatusValue> value) {
  // The object is shared with the caller, not copied. Changing it through the pointer does not
  // pass through this setter, so SetEnergy has to be called again to record it.
  energy = std::move(value);
  RecordUpload(PathOf("energy"), engine::ToJson(energy));
}

void Player::SetSkin(Skin value) {
  skin = std::move(value);
  // The member is written, because `value` has been moved from.
  RecordUpload(PathOf("skin"), engine::ToJson(skin));
}

}  // namespace core::save
