#pragma once

#include <vector>

#include "engine/base/objects/object.h"

namespace puzzles::virus {

class CellView;
class ItemData;

/// What a kind of cell does on the board. It is active from the moment its cell is revealed until
/// the cell is taken, and a kind's effect on the virus fires as its cell is taken.
class CellViewType {
 public:
  virtual ~CellViewType() = default;

  bool IsActive() const { return isActive; }

  /// The cell is open, or has been refreshed while open.
  virtual void OnActivate(CellView& /*cellView*/) { isActive = true; }
  /// The cell has been taken.
  virtual void OnDeactivate(CellView& /*cellView*/) { isActive = false; }
  /// Once a turn, for every cell that holds a kind.
  virtual void OnUpdate(CellView& /*cellView*/,
                        const std::vector<engine::Ref<CellView>>& /*allCells*/) {}

 private:
  bool isActive = false;
};

/// Its fall wins the game.
class CentralNode : public CellViewType {
 public:
  void OnDeactivate(CellView& cellView) override;
};

/// Locks the cells around it while it is revealed.
class Firewall : public CellViewType {
 public:
  void OnActivate(CellView& cellView) override;
  void OnDeactivate(CellView& cellView) override;
};

/// Heals the other revealed enemies, up to their maxima.
class DataRecoveryProgram : public CellViewType {
 public:
  void SetChangeHP(int value) { changeHP = value; }
  void OnUpdate(CellView& cellView, const std::vector<engine::Ref<CellView>>& allCells) override;

 private:
  int changeHP = 0;
};

/// Strengthens the other revealed enemies, raising their maxima.
class EncryptionProgram : public CellViewType {
 public:
  void SetChangeHP(int value) { changeHP = value; }
  void OnUpdate(CellView& cellView, const std::vector<engine::Ref<CellView>>& allCells) override;

 private:
  int changeHP = 0;
};

/// Taken, it adds to the virus's next attack.
class Decoder : public CellViewType {
 public:
  void SetData(int value) { changeAttack = value; }
  void OnDeactivate(CellView& cellView) override;

 private:
  int changeAttack = 0;
};

/// Taken, it heals the virus over the next turns.
class SelfHealingModule : public CellViewType {
 public:
  void SetData(int hp, int turns) {
    changeHP = hp;
    count = turns;
  }
  void OnDeactivate(CellView& cellView) override;

 private:
  int changeHP = 0;
  int count = 0;
};

/// Taken, it goes to the item bar.
class Item : public CellViewType {
 public:
  void SetData(engine::Ref<const ItemData> value) { data = value; }
  void OnDeactivate(CellView& cellView) override;

 private:
  engine::Ref<const ItemData> data;
};

}  // namespace puzzles::virus
