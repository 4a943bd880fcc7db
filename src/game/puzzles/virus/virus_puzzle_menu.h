#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/base/values/color.h"
#include "engine/scene/component.h"
#include "game/puzzles/virus/virus_grid.h"

namespace engine {
class Label;
class Picture;
class Widget;
}  // namespace engine

namespace puzzles::virus {

class CellView;
class ItemData;
class ItemView;
class LineView;
class MessageMenu;
class MessageView;
class TutorialMenu;
class VirusPuzzleData;

/// The board of the virus puzzle. Each game is a new random board of cells joined by lines, which
/// the virus takes one at a time from a corner: every tap on an open cell is a turn. The virus wins
/// when it takes the central node, and loses when its HP reaches 0. Nothing of a game is kept.
class VirusPuzzleMenu : public engine::Component {
 public:
  static void Describe(engine::Fields<VirusPuzzleMenu>& fields);
  void Validate(engine::Problems& problems) const override;

  engine::Signal<> OnLose;    ///< The virus's HP has reached 0.
  engine::Signal<> OnFinish;  ///< The central node is taken.

  /// The board that the next game is played on.
  void SetData(engine::Ref<VirusPuzzleData> value) { data = value; }
  /// Ends the game before, if any, and starts a new one.
  void Reset();

  /// A turn: the virus attacks the cell, and takes it once it has no HP left.
  void OnClickCell(CellView& cell);

  // What the cells' kinds ask of the board.
  void OnBlockNeighborsCell(CellView& cell, bool value);
  void Finish();
  void OnChangeVirusHP(int changeHP, int count);
  void OnChangeVirusAttack(int changeAttack);
  void OnChangeVirusAttackPercent(int changeAttack);
  void OnAddItem(engine::Ref<const ItemData> item);
  /// Asks whether to use it, and uses it on OK. It takes no turn.
  void OnUseItem(ItemView& itemView, const ItemData& item);

  /// The virus's HP, within 0 and the cap. At 0 the game is lost.
  void ChangeHP(int value);
  /// The virus's attack, within 0 and the cap.
  void ChangeAttack(int value);
  /// A floating number at a cell: `increase` for healing, or else damage.
  void ChangeCell(CellView& cellView, int value, bool increase);

  int CurrentHP() const { return currentHP; }
  int CurrentAttack() const { return currentAttack; }
  /// The attack as shown, with the bonuses for the next attack.
  int ShownAttack() const;
  /// What the next attack takes off a cell.
  int Damage() const;
  const std::vector<engine::Ref<CellView>>& Cells() const { return cells; }
  const std::vector<engine::Ref<LineView>>& AllLines() const { return allLines; }
  engine::Ref<CellView> CellAt(engine::Vector2Int position) const;
  const std::vector<engine::Ref<ItemView>>& Items() const { return items; }
  engine::Ref<TutorialMenu> Tutorial() const { return tutorialMenu; }
  std::size_t CountMessageViews() const { return messageViews.size(); }

  /// Where the cell at (x, y) is, as an anchored position within the templates' parent.
  engine::Vector2 CalculateWorldPosition(int x, int y) const;

 private:
  struct SelfHealing {
    int hp = 0;     ///< Added at the start of each turn.
    int count = 0;  ///< Turns left.
  };

  void OnCreate() override;

  engine::Vector2 GetWorldPosition(int x, int y) const;
  static engine::Vector2 GetVertex(engine::Vector2 a, engine::Vector2 b);

  void GenerateCells();
  std::vector<engine::Ref<LineView>> GenerateLines(int x, int y);
  engine::Ref<LineView> MakeLine(const VirusCell& from, const VirusCell& to, float degrees);
  void GenerateTypeCells();
  void ShowKindTutorial(CellView& cell);

  void ShowMessage(engine::Vector3 position, const std::string& value, engine::Color color);
  /// Moves a bar towards `value`, stopping the animation it had.
  void AnimateFill(engine::RoutineHandle& animation, engine::Ref<engine::Picture> image,
                   float value);
  engine::Routine IEChangeFill(engine::Ref<engine::Picture> image, float value);

  engine::Ref<VirusPuzzleData> data;
  engine::Ref<MessageMenu> messageMenu;
  int maxVirusHP = 100;
  int maxVirusAttack = 100;  ///< Also the most that one hit takes.
  float cellSize = 150;      ///< In the board's units.
  float cellSpacing = 250;   ///< Between the middles of neighbouring cells.
  engine::Ref<CellView> cellPrefab;
  engine::Ref<LineView> linePrefab;
  engine::Ref<engine::Widget> virusRect;  ///< The virus's panel, which the first tutorial shows.
  engine::Ref<engine::Widget> itemsRect;  ///< The item bar, which the items tutorial shows.
  engine::Ref<engine::Label> hpViewText;
  engine::Ref<engine::Picture> hpViewFill;
  engine::Ref<engine::Label> attackViewText;
  engine::Ref<engine::Picture> attackViewFill;
  std::vector<engine::Ref<ItemView>> items;  ///< The slots of the item bar.
  engine::Ref<MessageView> messageViewPrefab;
  engine::Color heathColor;   ///< Of a floating number for damage.
  engine::Color attackColor;  ///< Of one for healing.
  engine::Ref<TutorialMenu> tutorialMenu;

  std::optional<VirusGrid> grid;
  std::vector<engine::Ref<CellView>> cells;  ///< The cell at (x, y) is at x * height + y.
  std::vector<engine::Ref<LineView>> allLines;
  int currentHP = 0;
  int currentAttack = 0;
  int additionallyAttack = 0;         ///< For the next attack.
  int additionallyAttackPercent = 0;  ///< For the next attack, of the attack.
  engine::RoutineHandle changeHP;
  engine::RoutineHandle changeAttack;
  std::vector<engine::Ref<MessageView>> messageViews;
  std::vector<SelfHealing> selhHealing;  ///< In the order they were queued.
};

}  // namespace puzzles::virus
