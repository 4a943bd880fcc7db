#pragma once

// What the save holds of the things in a location. These are plain values: to change a saved one,
// change a copy and hand it to `Locations::UpdateObject` or its like.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/math.h"
#include "game/core/items/fast_item.h"
#include "game/core/records/craft.h"
#include "game/core/records/pipe.h"
#include "game/core/records/product.h"
#include "game/core/records/quest_data_json.h"
#include "game/core/records/resource_parameter.h"
#include "game/core/records/sort.h"

namespace core {

/// The kind of a saved object. The numbers are saved.
enum class TypeObject : std::uint8_t {
  Defoult = 0,
  Foundament = 1,
  Craft = 2,
  GardenBed = 3,
  Container = 4,
  Quests = 5,
  GrowGarden = 6,
  NPC = 7,
  PipePuzzle = 8,
  Puzzle = 9,
  Factory = 10,
  CleanBuild = 11,
  WasteRecycling = 12,
  MiniClean = 13,
  FactoryProduction = 14,
  FactoryStorage = 15,
  FactoryComputer = 16,
  Mining = 17,
  Travel = 18,
};

/// What world objects and characters have in common.
struct AbstractLocationObject {
  static void Describe(engine::Fields<AbstractLocationObject>& fields);

  core::TypeObject TypeObject = {};
  std::string GlobalID;  ///< Records are matched by it.
  int ObjectID = 0;      ///< Its kind in the catalogue; below 0 for a part of the scene.
  std::vector<FastItem> Inventory;
  std::string TimeSpawn;  ///< Timestamp of its creation.
  engine::Vector3 Position;
  engine::Vector3 Rotation;  ///< Euler angles.
  int Level = 0;             ///< Of its upgrades.
};

/// A world object. Each kind uses the fields that it needs, and leaves the others at their
/// defaults.
struct LocationObject : AbstractLocationObject {
  static void Describe(engine::Fields<LocationObject>& fields);

  // Characters, in old saves
  std::string Name;
  std::string TimeLastGiftSpawn;
  std::string TimeLastTalkSpawn;
  bool MoveToPlayer = false;

  // Stations and machines
  core::Craft Craft;
  core::ResourceParameter Fuel;
  std::vector<FastItem> FuelInventory;
  core::Product ProductCraft;

  // Gardens
  float CurrentWater = 0;
  float CurrentFertilizer = 0;
  std::string LastTimeUpdate;  ///< Timestamp of the last growth.
  std::vector<FastItem> Water;
  std::vector<FastItem> Fertilizer;

  int MaxCountInSlot = 0;                   ///< Of a container.
  std::vector<core::QuestDataJSON> Quests;  ///< The orders on a board.

  // Puzzles
  bool IsFinished = false;
  core::Sort Sort;
  std::vector<core::Pipe> Pipe;
  int MinLengthPath = 0;  ///< The fewest pipes that solve the board.

  float CurrentTime = 0;  ///< Seconds on a running timer.
  int Productivity = 0;
  bool IsCompletely = false;
  bool IsStart = false;
  bool IsStarted = false;            ///< Whether it has ever been started.
  engine::Vector3 AdditivePosition;  ///< The pose of an attached part.
  engine::Vector3 AdditiveRotation;
};

/// A character.
struct NPCObject : AbstractLocationObject {
  static void Describe(engine::Fields<NPCObject>& fields);

  int LocationID = 0;
  std::string Name;
  std::string TimeLastGiftSpawn;  ///< Timestamps of the last gift and the last talk.
  std::string TimeLastTalkSpawn;
  bool MoveToPlayer = false;  ///< Whether it follows the player.
  bool SitOnPlayer = false;
};

/// The pollution of a zone, as ratios of its authored maxima.
struct ZoneObject {
  static void Describe(engine::Fields<ZoneObject>& fields);

  bool operator==(const ZoneObject&) const = default;

  std::string NameKey;
  float GroundPollution = 0;
  float WaterPollution = 0;
  float AirPollution = 0;
};

}  // namespace core
