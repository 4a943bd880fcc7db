/*
 * Reads and checks the settings of a board and draws the kinds that go into its cells. Validate
 * works out the largest draw that the bounds allow, so that GetCells can index the enemy list and
 * the board can place each kind without running out of cells. A change to how GetCells draws
 * therefore needs the same change in Validate.
 */
#include "game/puzzles/virus/virus_puzzle_data.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "game/puzzles/virus/cell_data.h"

namespace puzzles::virus {
namespace {

constexpr int kHundredPercent = 100;

void AppendCopies(const std::vector<Objects>& entries, std::vector<engine::Ref<CellData>>& kinds) {
  for (const Objects& entry : entries) {
    // The count is drawn once, as the loop starts; calling Count() in the condition would draw a
    // new limit on every pass.
    for (int count = entry.Count(); count > 0; --count) kinds.push_back(entry.Data());
  }
}

}  // namespace

ENGINE_REGISTER(VirusPuzzleData);

void EnemyObjects::Describe(engine::Fields<EnemyObjects>& fields) {
  fields.Required("percent", &EnemyObjects::percent).Within(0, kHundredPercent);
  fields.Required("data", &EnemyObjects::data);
}

void Objects::Describe(engine::Fields<Objects>& fields) {
  fields.Optional("minCount", &Objects::minCount).Within(0);
  fields.Optional("maxCount", &Objects::maxCount).Within(0);
  fields.Required("data", &Objects::data);
}

int Objects::Count() const { return engine::RandomRange(minCount, maxCount); }

void VirusPuzzleData::Describe(engine::Fields<VirusPuzzleData>& fields) {
  fields.Optional("virusHP", &VirusPuzzleData::virusHP).Within(0);
  fields.Optional("virusAttack", &VirusPuzzleData::virusAttack).Within(0);
  fields.Optional("widthGrid", &VirusPuzzleData::widthGrid).Within(2);
  fields.Optional("heightGrid", &VirusPuzzleData::heightGrid).Within(2);
  fields.Required("centralNodeData", &VirusPuzzleData::centralNodeData);
  fields.Optional("minEnemyCount", &VirusPuzzleData::minEnemyCount).Within(0);
  fields.Optional("maxEnemyCount", &VirusPuzzleData::maxEnemyCount).Within(0);
  fields.Optional("enemyObjects", &VirusPuzzleData::enemyObjects);
  fields.Optional("frendlyObjects", &VirusPuzzleData::frendlyObjects);
  fields.Optional("items", &VirusPuzzleData::items);
}

void VirusPuzzleData::Validate(engine::Problems& problems) const {
  // Random bounds that are equal give the lower one; otherwise the upper one is excluded.
  int most = std::max(minEnemyCount, maxEnemyCount - 1);
  // GetCells picks its fallback by index, which needs at least one entry as soon as one enemy is
  // drawn.
  if (most > 0 && enemyObjects.empty()) {
    problems.push_back("enemies are drawn, but \"enemyObjects\" is empty");
  }
  // Every kind needs a cell of its own, besides the node's and the start.
  for (const auto* list : {&frendlyObjects, &items}) {
    // Bounds of 2 and 5 add 4, the largest draw; equal bounds of 3 and 3 add 3.
    for (const Objects& entry : *list) most += std::max(entry.minCount, entry.maxCount - 1);
  }
  // A board of 7 by 5 has 35 cells and so takes at most 33 kinds.
  if (most > widthGrid * heightGrid - 2) {
    problems.push_back("the board has too few cells for all the kinds that may be drawn");
  }
}

std::vector<engine::Ref<CellData>> VirusPuzzleData::GetCells() const {
  std::vector<engine::Ref<CellData>> kinds;
  for (int count = engine::RandomRange(minEnemyCount, maxEnemyCount); count > 0; --count) {
    const int roll = engine::RandomRange(0, kHundredPercent);
    const EnemyObjects& fallback =
        enemyObjects[engine::RandomRange(0, static_cast<int>(enemyObjects.size()))];
    engine::Ref<CellData> chosen = fallback.Data();
    int total = 0;
    // Walks the running total of the percents until it reaches the roll. With entries of 30 and
    // 50, a roll of 45 passes the first and stops at the second, where the total is 80. A roll of
    // 90 reaches neither and keeps the fallback, which was picked evenly from the whole list.
    for (const EnemyObjects& entry : enemyObjects) {
      total += entry.Percent();
      if (total >= roll) {
        chosen = entry.Data();
        break;
      }
    }
    kinds.push_back(chosen);
  }
  AppendCopies(frendlyObjects, kinds);
  AppendCopies(items, kinds);
  return kinds;
}

}  // namespace puzzles::virus
