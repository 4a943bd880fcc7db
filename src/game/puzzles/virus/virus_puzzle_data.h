#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace puzzles::virus {

class CellData;
class CentralNodeData;

/// An enemy kind, with its chance of being drawn for each enemy of a board.
struct EnemyObjects {
  static void Describe(engine::Fields<EnemyObjects>& fields);

  int Percent() const { return percent; }
  engine::Ref<CellData> Data() const { return data; }

  int percent = 0;
  engine::Ref<CellData> data;
};

/// A pick-up or item kind, with how many copies of it a board holds.
struct Objects {
  static void Describe(engine::Fields<Objects>& fields);

  engine::Ref<CellData> Data() const { return data; }
  /// Drawn anew on each call: from `minCount` up to, but not including, `maxCount`.
  int Count() const;

  int minCount = 0;
  int maxCount = 0;
  engine::Ref<CellData> data;
};

/// One terminal's board: the virus's start, the size, and what lies hidden in the cells.
class VirusPuzzleData : public engine::Asset {
 public:
  static void Describe(engine::Fields<VirusPuzzleData>& fields);
  void Validate(engine::Problems& problems) const override;

  int VirusHP() const { return virusHP; }
  int VirusAttack() const { return virusAttack; }
  int WidthGrid() const { return widthGrid; }
  int HeightGrid() const { return heightGrid; }
  engine::Ref<CentralNodeData> GetCentralNodeData() const { return centralNodeData; }

  /// The kinds to scatter over a new board, drawn anew on each call: enemies, then pick-ups, then
  /// items. The central node is not among them.
  std::vector<engine::Ref<CellData>> GetCells() const;

  int virusHP = 100;
  int virusAttack = 20;
  int widthGrid = 7;   ///< Columns.
  int heightGrid = 5;  ///< Rows.
  engine::Ref<CentralNodeData> centralNodeData;
  int minEnemyCount = 0;  ///< Included.
  int maxEnemyCount = 0;  ///< Excluded.
  std::vector<EnemyObjects> enemyObjects;
  std::vector<Objects> frendlyObjects;  ///< Pick-ups.
  std::vector<Objects> items;
};

}  // namespace puzzles::virus
