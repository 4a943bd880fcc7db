#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "engine/base/fields/value.h"

namespace backend {

/// How clean the land of a save is: the mean, over the zones saved in it, of what the game shows as
/// each zone's progress, the share of its pollution that is gone. A zone without water, such as a
/// yard, is judged by its ground and air alone, as in the game.
///
/// Any thread may ask it.
class Ecology {
 public:
  /// Which zones have no water it learns from the zone kinds in that content, when it is first
  /// asked. Without content, every zone counts its water.
  explicit Ecology(std::filesystem::path contentFolder) : contentFolder(std::move(contentFolder)) {}

  /// From 0 to 100, to a tenth; 0 for a save without zones. A zone's missing amount counts as none.
  double Of(const engine::Value& state);

 private:
  const std::set<std::string>& DryZones();

  std::filesystem::path contentFolder;
  std::once_flag isRead;
  std::set<std::string> dryZones;  ///< By their name keys.
};

}  // namespace backend
