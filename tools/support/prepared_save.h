#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/values/date_time.h"
#include "game/core/save/location_object.h"

namespace tools {

/// The saved state of one location.
struct PlaceSketch {
  static void Describe(engine::Fields<PlaceSketch>& fields);

  std::string location;  ///< Its folder in content/locations; empty for the home.

  // With every zone clean, the location counts as visited and its rubbish as cleared away.
  std::optional<float> pollution;      ///< Of all the location's zones, from 0 to 1,
  std::map<std::string, float> zones;  ///< and of single ones, by their keys.

  /// Records besides the authored ones, or in place of those with the same global id. With any,
  /// the location counts as visited.
  std::vector<core::LocationObject> objects;
};

/// A player who has made a character and is somewhere in the world, in a few words, with every
/// authored quest behind them.
/// Items go by their names in content, such as "wood".
struct SaveSketch {
  static void Describe(engine::Fields<SaveSketch>& fields);

  std::string location;               ///< Its folder in content/locations; empty for the home.
  std::optional<engine::Vector3> at;  ///< By default the location's start,
  std::optional<float> turn;          ///< and the yaw there.
  std::optional<float> energy;        ///< By default all of it.

  std::optional<int> bag;              ///< Its slots; by default those of a new player.
  std::map<std::string, int> items;    ///< For the bag, or the purse.
  std::vector<std::string> equipment;  ///< One of each, in the first slot that takes it.

  // With every zone clean, the location counts as visited and its rubbish as cleared away.
  std::optional<float> pollution;      ///< Of all the location's zones, from 0 to 1,
  std::map<std::string, float> zones;  ///< and of single ones, by their keys.

  /// Records besides the authored ones, or in place of those with the same global id. With any,
  /// the location counts as visited.
  std::vector<core::LocationObject> objects;

  std::vector<PlaceSketch> places;  ///< Other locations, as the player has left them.
};

/// The text of the save, written at `now`. It makes a world of its own, so none may exist.
std::string PrepareSave(const SaveSketch& sketch, engine::DateTime now);

std::filesystem::path GuestSaveFile(const std::filesystem::path& dataFolder);

}  // namespace tools
