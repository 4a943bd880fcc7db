#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/widgets/pointer/pointer_handlers.h"
#include "game/puzzles/virus/views/state_looks.h"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace puzzles::virus {

class CellData;
class CellViewType;
class ItemData;
class LineView;
class VirusPuzzleMenu;

/// One cell of the virus board: its state, the kind that it holds with that kind's HP and attack,
/// and the lines that end at it. What the kind does, it tells the board.
class CellView : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<CellView>& fields);
  CellView();
  ~CellView() override;

  /// A hidden cell at `position`, an anchored position within the board, that tells `board`.
  void Init(const VirusCell& place, engine::Vector2 position, engine::Ref<VirusPuzzleMenu> owner);

  /// Within 0 and the maximum. An open cell shows the change as a floating number.
  void ChangeHP(int value);
  /// The same, but raises the maximum where the HP goes past it.
  void ChangeHPNoLimit(int value);
  void ChangeAttack(int value);

  /// Places a kind: its behaviour, with its HP and attack as the maxima.
  void AddCellViewType(const CellData& kind, std::unique_ptr<CellViewType> behaviour, int hp,
                       int attack);
  void SetIcon(engine::Ref<engine::Sprite> sprite);
  void AddLines(std::vector<engine::Ref<LineView>> value) { lines = std::move(value); }

  /// A taken or blocked cell keeps its state. Opening activates the kind, taking deactivates it.
  void SetType(CellType type);
  /// Switches the state and its look, and nothing else.
  void SetImidiatlyType(CellType type);

  /// The other ends of its lines, in their order.
  std::vector<VirusCell> GetNeighbors() const;
  std::vector<std::pair<engine::Ref<LineView>, VirusCell>> GetNeighborsWithLine() const;
  void SetLinesType(CellType type);
  void SetImidiatlyLinesType(CellType type);

  // For the kinds: each tells the board.
  void OnBlockNeighbors(bool value);
  void OnFinish();
  void OnChangeVirusHP(int changeHP, int count);
  void OnChangeVirusAttack(int changeAttack);
  void OnAddItem(engine::Ref<const ItemData> item);

  /// The kind's turn, if it holds one.
  void UpdateCell(const std::vector<engine::Ref<CellView>>& cells);

  const VirusCell& Cell() const { return cell; }
  engine::Vector2Int Position() const { return cell.Position(); }
  CellType Type() const { return currentType; }
  bool IsActiveCellViewType() const;
  /// The corner that a game starts from, and the two cells beside it.
  bool IsStartedCell() const;
  int CurrentHP() const { return currentHP; }
  int CurrentAttack() const { return currentAttack; }
  int MaxHP() const { return hp; }
  engine::Ref<const CellData> Data() const { return data; }
  const CellViewType* Behaviour() const { return cellViewType.get(); }
  const std::vector<engine::Ref<LineView>>& Lines() const { return lines; }

 private:
  void OnCreate() override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  void ShowState(CellType type);
  void ShowOpenMarks();
  void ShowHP();
  /// A floating number for a change, on an open cell.
  void ReportChange(int value);

  // The template's widgets.
  engine::Ref<engine::Node> hpView;  ///< Shown while the cell has HP.
  engine::Ref<engine::Label> hpViewText;
  engine::Ref<engine::Node> attackView;  ///< Shown while the cell has HP.
  engine::Ref<engine::Label> attackViewText;
  StateLooks types;
  engine::Ref<engine::Picture> openIcon;        ///< The kind's icon.
  engine::Ref<engine::Node> openEmpty;          ///< On an open cell without a kind.
  engine::Ref<engine::Node> openNonEmpty;       ///< On an open cell with one.
  engine::Ref<engine::Node> animationNonEmpty;  ///< Moves while the central node is open.

  int hp = 0;      ///< The maximum.
  int attack = 0;  ///< The maximum.
  std::unique_ptr<CellViewType> cellViewType;
  VirusCell cell;
  std::vector<engine::Ref<LineView>> lines;
  CellType currentType = CellType::Close;
  engine::Ref<VirusPuzzleMenu> board;
  int currentHP = 0;
  int currentAttack = 0;
  engine::Ref<const CellData> data;
};

}  // namespace puzzles::virus
