/*
 * Makes lists of object records that fill a save: a fixed farm, and the same farm with wild
 * objects scattered around a clearing. Records are appended to one growing list, whose length also
 * supplies their ids and picks the wild kinds, so the order of the calls decides the result. Which
 * cells are free is learnt by loading the farm in a child process, which sends them back as one
 * line of JSON.
 */
#include "tools/bench/crowds.h"

#include "engine/base/fields/fields.h"
#include "game/objects/grid/level_grid.h"
#include "game/world/locations/level_manager.h"
#include "tools/bench/prepared_game.h"
#include "tools/support/child_process.h"

namespace bench {
namespace {

using core::LocationObject;
using engine::Vector2Int;
using engine::Vector3;
using Records = std::vector<LocationObject>;

/// A kind of content/objects, and what the global ids of its objects begin with.
struct Kind {
  int id;
  std::string_view key = "BUILD_PLAYER";
};

constexpr Kind kBed{10}, kLargeBed{11}, kWorkbench{12}, kKiln{13}, kWell{14}, kChest{15};
constexpr Kind kSoilCleaner{16}, kWaterCleaner{17}, kAirCleaner{18};
constexpr Kind kCarrot{300, "GROW"}, kWheat{301, "GROW"}, kTomato{302, "GROW"},
    kPumpkin{303, "GROW"};
constexpr Kind kBirch{100, "GROW"}, kOak{103, "GROW"}, kPine{106, "GROW"}, kBush{115, "GROW"};
constexpr Kind kBranches{8, "STATIC_DESTRUCTION"}, kBags{130, "TRASH"}, kLitter{131, "TRASH"};
constexpr std::array kWildKinds = {kBirch, kBranches, kBush, kOak, kBags, kPine, kLitter};

constexpr int kFirstNumber = 1000;  ///< Above those of the authored objects.
constexpr int kCharcoal = 70;
constexpr float kHour = 3600;
constexpr float kSoilHeight = 0.34f;
constexpr float kClearingRadius = 8;
// Cells from -47 to 47 on both axes, 95 * 95 = 9025 in all.
constexpr int kHalfGridSide = 47;

// The reference is good only until the next call, since the list may move its records as it grows.
LocationObject& Add(Records& records, Kind kind, Vector3 position) {
  LocationObject& record = records.emplace_back();
  // The size already counts the new record, so the first one ends in 1001, and no number repeats
  // within a list.
  record.GlobalID = fmt::format("{}_{}", kind.key, kFirstNumber + records.size());
  record.ObjectID = kind.id;
  record.Position = position;
  return record;
}

void AddBurning(Records& records, Kind kind, Vector3 position) {
  Add(records, kind, position).Fuel = {.maxTime = kHour, .currentItemID = kCharcoal};
}

void AddBed(Records& records, Kind bed, Vector3 position, Kind crop) {
  Add(records, bed, position);
  const Vector2Int plots(bed.id == kLargeBed.id ? 4 : 2, 2);
  // Centres the plots on the bed. A large one has 4 by 2, so the first lies at (-1.5, -0.5) from
  // the middle and the last at (1.5, 0.5).
  const Vector3 first = position + Vector3(1 - plots.x, 0, 1 - plots.y) / 2.0f;
  for (int plot = 0; plot < plots.x * plots.y; ++plot) {
    // Remainder and whole quotient give column and row: in a large bed, plot 5 is column 1 of row
    // 1.
    const Vector3 offset(plot % plots.x, kSoilHeight, plot / plots.x);
    Add(records, crop, first + offset).CurrentTime = kHour;
  }
}

std::vector<Vector3> FreeCellsOfLevel() {
  std::vector<Vector3> cells;
  for (int x = -kHalfGridSide; x <= kHalfGridSide; ++x) {
    for (int z = -kHalfGridSide; z <= kHalfGridSide; ++z) {
      if (world::LevelManager::Grid()->CellIsFree({x, 0, z})) cells.emplace_back(x, 0, z);
    }
  }
  return cells;
}

/// Looks in a process of its own, so that this one's caches stay cold.
std::vector<Vector3> FreeCellsAround(const Records& records) {
  tools::ChildProcess scout([&](tools::Channel& parent) {
    PreparedGame game({.objects = records});
    game.EnterLevel();
    parent.WriteLine(engine::ToJson(FreeCellsOfLevel()));
  });
  // Read before waiting for the exit, as a child still busy sending a long line could not end.
  const std::optional<std::string> answer = scout.GetChannel().ReadLine();
  if (scout.Wait() != 0 || !answer) throw engine::Error("the free cells could not be found");
  return engine::FromJson<std::vector<Vector3>>(*answer);
}

}  // namespace

Records BuiltUpFarm() {
  Records farm;
  // `x` moves on by 6 for each kind and the second of a pair stands 3 further, so the six cleaners
  // are evenly spaced from -14 to 1.
  for (float x = -14; const Kind kind : {kWaterCleaner, kSoilCleaner, kAirCleaner}) {
    AddBurning(farm, kind, {x, 0, -8});
    AddBurning(farm, kind, {x + 3, 0, -8});
    x += 6;
  }
  AddBurning(farm, kKiln, {-14, 0, -12});
  AddBurning(farm, kKiln, {-10, 0, -12});
  Add(farm, kWell, {-6, 0, -12});
  Add(farm, kWorkbench, {-2, 0, -12});
  for (const float x : {-3, -1, 1}) Add(farm, kChest, {x, 0, -14});
  AddBed(farm, kLargeBed, {-13, 0, -16}, kWheat);
  AddBed(farm, kLargeBed, {-7, 0, -16}, kTomato);
  AddBed(farm, kBed, {-10, 0, -19}, kWheat);
  AddBed(farm, kBed, {-6, 0, -19}, kPumpkin);
  AddBed(farm, kBed, {-2, 0, -19}, kCarrot);
  return farm;
}

Records ManyObjects(int count) {
  Records records = BuiltUpFarm();
  std::vector<Vector3> cells = FreeCellsAround(records);
  const auto reach = [](Vector3 cell) { return glm::distance(cell, kClearing); };
  // Stable, so cells at equal distance keep their scan order and the same farm gives the same
  // records every time.
  std::ranges::stable_sort(cells, {}, reach);
  // The farm has 46 records, so a count of 300 leaves room for the 254 nearest cells. With fewer
  // free cells than that, the list stays shorter.
  cells.resize(std::min(cells.size(), count - records.size()));

  for (const Vector3& cell : cells) {
    // The size grows with each record, so the seven kinds take turns: the first cell gets index 46
    // % 7 = 4. Near the clearing the turn is used up, but branches are put there instead.
    const Kind kind = kWildKinds[records.size() % kWildKinds.size()];
    Add(records, reach(cell) < kClearingRadius ? kBranches : kind, cell);
  }
  return records;
}

}  // namespace bench
