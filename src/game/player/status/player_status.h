#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/core/records/status_value.h"

namespace player {

class PlayerData;

/// The player's two gauges. It refills them, runs the buffs and tells the HUD of every change.
class PlayerStatus : public engine::Component {
 public:
  /// `energy` is the saved record itself. The sprint gauge starts full.
  void Init(engine::Ref<PlayerData> playerData, std::shared_ptr<core::StatusValue> energy);
  /// Tells the HUD the buffs and the energy.
  void UpdateView() const;

  /// Spent by work. It comes back with the game's clock, also while the game is closed.
  core::StatusValue& Energy() { return *energy; }
  /// Spent by running, and not saved.
  core::StatusValue& EnergySprint() { return energySprint; }

  /// Seconds since energy last came back.
  float TimeLeft() const;
  /// Seconds until it next does.
  float TimeToAddEnergy() const;

 private:
  void Update() override;
  void RegenerateEnergy();
  void RefillSprint();

  std::shared_ptr<core::StatusValue> energy = std::make_shared<core::StatusValue>();
  core::StatusValue energySprint;
  engine::Ref<PlayerData> playerData;
};

}  // namespace player
