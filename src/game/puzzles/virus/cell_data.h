#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace puzzles::virus {

class CellView;
class VirusPuzzleMenu;

/// A kind of cell on the virus board: an enemy program, a pick-up or an item. Placing it on a cell
/// gives the cell its behaviour, its HP and attack, and its icon.
class CellData : public engine::Asset {
 public:
  static void Describe(engine::Fields<CellData>& fields);

  /// In the current language.
  std::string Name() const;
  std::string Description() const;
  engine::Ref<engine::Sprite> Icon() const { return icon; }

  virtual void AddCellType(CellView& cellView) const = 0;

 private:
  std::string nameKey;               ///< Of the table "UI".
  std::string deskKey;               ///< Of the table "UI".
  engine::Ref<engine::Sprite> icon;  ///< On the open cell.
};

/// The node in the middle of the network: taking it wins the game.
class CentralNodeData : public CellData {
 public:
  static void Describe(engine::Fields<CentralNodeData>& fields);
  void AddCellType(CellView& cellView) const override;

 private:
  int health = 70;
  int attack = 10;
};

/// Once revealed, it locks the cells around it until it falls.
class FirewallData : public CellData {
 public:
  static void Describe(engine::Fields<FirewallData>& fields);
  void AddCellType(CellView& cellView) const override;

 private:
  int health = 40;
  int attack = 20;
};

/// Once revealed, it heals every other revealed enemy each turn, up to its maximum.
class DataRecoveryProgramData : public CellData {
 public:
  static void Describe(engine::Fields<DataRecoveryProgramData>& fields);
  void AddCellType(CellView& cellView) const override;

 private:
  int health = 80;
  int attack = 10;
  int changeHP = 10;  ///< HP a turn.
};

/// Once revealed, it strengthens every other revealed enemy each turn, past its maximum.
class EncryptionProgramData : public CellData {
 public:
  static void Describe(engine::Fields<EncryptionProgramData>& fields);
  void AddCellType(CellView& cellView) const override;

 private:
  int health = 60;
  int attack = 20;
  int changeHP = 5;  ///< HP a turn.
};

/// A pick-up that strengthens the virus's next attack.
class DecoderData : public CellData {
 public:
  static void Describe(engine::Fields<DecoderData>& fields);
  void AddCellType(CellView& cellView) const override;

 private:
  int changeAttack = 20;
};

/// A pick-up that heals the virus at the start of each of the next few turns.
class SelfHealingModuleData : public CellData {
 public:
  static void Describe(engine::Fields<SelfHealingModuleData>& fields);
  void AddCellType(CellView& cellView) const override;

 private:
  int changeHP = 10;  ///< HP a turn.
  int count = 3;      ///< Turns.
};

/// A pick-up that goes to the item bar, to be used when the player chooses.
class ItemData : public CellData {
 public:
  static void Describe(engine::Fields<ItemData>& fields);
  void AddCellType(CellView& cellView) const override;

  /// In the item bar.
  engine::Ref<engine::Sprite> IconOnInventory() const { return iconOnInventory; }

  virtual void OnUse(VirusPuzzleMenu& virusPuzzle) const = 0;

 private:
  engine::Ref<engine::Sprite> iconOnInventory;
};

/// A flat bonus for the next attack.
class IncreaseAttackItem : public ItemData {
 public:
  static void Describe(engine::Fields<IncreaseAttackItem>& fields);
  void OnUse(VirusPuzzleMenu& virusPuzzle) const override;

 private:
  int changeAttack = 0;
};

/// A bonus for the next attack, in percent of the virus's attack.
class IncreaseAttackOnPercentItem : public ItemData {
 public:
  static void Describe(engine::Fields<IncreaseAttackOnPercentItem>& fields);
  void OnUse(VirusPuzzleMenu& virusPuzzle) const override;

 private:
  int changeAttack = 0;  ///< Percent.
};

/// Heals the virus at the start of each of the next few turns.
class RecoveryHPItem : public ItemData {
 public:
  static void Describe(engine::Fields<RecoveryHPItem>& fields);
  void OnUse(VirusPuzzleMenu& virusPuzzle) const override;

 private:
  int changeHP = 0;  ///< HP a turn.
  int count = 0;     ///< Turns.
};

}  // namespace puzzles::virus
