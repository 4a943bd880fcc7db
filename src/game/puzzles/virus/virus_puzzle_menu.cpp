/*
 * Runs the virus board, from laying it out to playing its turns. Reset clears the last game and
 * has GenerateCells build cells, lines and hidden kinds, then clicks the start cell itself as the
 * first turn. From then on OnClickCell plays a whole turn: healing, the blow and the answer to it,
 * the programs, and the opening of neighbours. Kinds and items act on the board by calling back
 * into it, which changes the health, attack and bonuses that the next turn reads. CellAt finds
 * cells by index, so the order in which they are created matters.
 */
#include "game/puzzles/virus/virus_puzzle_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/puzzles/virus/cell_data.h"
#include "game/puzzles/virus/tutorial_menu.h"
#include "game/puzzles/virus/views/cell_view.h"
#include "game/puzzles/virus/views/item_view.h"
#include "game/puzzles/virus/views/line_view.h"
#include "game/puzzles/virus/views/message_menu.h"
#include "game/puzzles/virus/views/message_view.h"
#include "game/puzzles/virus/virus_puzzle_data.h"

namespace puzzles::virus {
namespace {

using engine::Ref;
using engine::Vector2;

// The preferences that remember which tutorials this device has shown.
constexpr std::string_view kBoardTutorialKey = "VirusPuzzleTutorial";
// Changing this text would show the items tutorial again on devices that have already seen it.
constexpr std::string_view kItemsTutorialKey = "VirusPuzzleTitle";

/// A bar never looks quite empty: it shows this much more than its share.
constexpr float kBarHead = 0.2f;
constexpr float kPercent = 100;

// The single-precision cosine and sine of 60 degrees, as the layout has always used them.
constexpr float kCos60 = 0.49999997f;
constexpr float kSin60 = 0.86602545f;
constexpr float kLineTurn = 60;  ///< Degrees.

// Only the presence of the key counts; the number that MarkShown stores is not read here.
bool WasShown(std::string_view key) { return engine::GetPreferences().Has(key); }
void MarkShown(std::string_view key) { engine::GetPreferences().SetInt(key, 1); }

}  // namespace

ENGINE_REGISTER(VirusPuzzleMenu);

void VirusPuzzleMenu::Describe(engine::Fields<VirusPuzzleMenu>& fields) {
  fields.Optional("data", &VirusPuzzleMenu::data);
  fields.Required("messageMenu", &VirusPuzzleMenu::messageMenu);
  // Both limits are at least 1 because the bars divide by them.
  fields.Optional("maxVirusHP", &VirusPuzzleMenu::maxVirusHP).Within(1);
  fields.Optional("maxVirusAttack", &VirusPuzzleMenu::maxVirusAttack).Within(1);
  fields.Optional("cellSize", &VirusPuzzleMenu::cellSize).Within(0);
  fields.Optional("cellSpacing", &VirusPuzzleMenu::cellSpacing).Within(1);
  fields.Required("cellPrefab", &VirusPuzzleMenu::cellPrefab);
  fields.Required("linePrefab", &VirusPuzzleMenu::linePrefab);
  fields.Required("virusRect", &VirusPuzzleMenu::virusRect);
  fields.Required("itemsRect", &VirusPuzzleMenu::itemsRect);
  fields.Required("hpViewText", &VirusPuzzleMenu::hpViewText);
  fields.Required("hpViewFill", &VirusPuzzleMenu::hpViewFill);
  fields.Required("attackViewText", &VirusPuzzleMenu::attackViewText);
  fields.Required("attackViewFill", &VirusPuzzleMenu::attackViewFill);
  fields.Optional("items", &VirusPuzzleMenu::items);
  fields.Required("messageViewPrefab", &VirusPuzzleMenu::messageViewPrefab);
  fields.Optional("heathColor", &VirusPuzzleMenu::heathColor);
  fields.Optional("attackColor", &VirusPuzzleMenu::attackColor);
  fields.Required("tutorialMenu", &VirusPuzzleMenu::tutorialMenu);
}

void VirusPuzzleMenu::Validate(engine::Problems& problems) const {
  // The field is optional to the reader, but Reset and the methods it calls use the data without a
  // check.
  if (!data) problems.push_back("the board needs its \"data\"");
}

void VirusPuzzleMenu::OnCreate() {
  for (const Ref<ItemView>& slot : items) {
    slot->Init(engine::Guarded(
        this, [this](ItemView& view, const ItemData& item) { OnUseItem(view, item); }));
  }
  tutorialMenu->GetNode().SetActive(true);
}

// A game

void VirusPuzzleMenu::Reset() {
  // A number takes itself off this list only at the end of its lifetime, so those cut short here
  // are cleared by hand below.
  for (const Ref<MessageView>& view : messageViews) {
    if (view) view->GetNode().DestroyNow();
  }
  messageViews.clear();
  for (const Ref<ItemView>& slot : items) slot->UpdateItem(nullptr);
  messageMenu->GetNode().SetActive(false);
  grid.emplace(data->WidthGrid(), data->HeightGrid(), cellSize, cellSpacing);

  // At once, so that nothing, not even a tutorial waiting its turn, points at the old board.
  for (const Ref<CellView>& cell : cells) {
    if (cell) cell->GetNode().DestroyNow();
  }
  cells.clear();
  for (const Ref<LineView>& line : allLines) {
    if (line) line->GetNode().DestroyNow();
  }
  allLines.clear();
  // This follows the destruction of the cells, because ShowKindTutorial hands the tutorial menu
  // widgets that belong to them.
  tutorialMenu->DropGone();
  cellPrefab->GetNode().SetActive(true);
  linePrefab->GetNode().SetActive(true);

  // GenerateCells adds the starting values to these, so anything left from the last game would
  // carry over. Health is set directly because ChangeHP would report a loss at zero.
  currentHP = 0;
  currentAttack = 0;
  additionallyAttack = 0;
  additionallyAttackPercent = 0;
  selhHealing.clear();
  changeHP.Stop();
  changeAttack.Stop();
  GenerateCells();
}

void VirusPuzzleMenu::GenerateCells() {
  ChangeHP(data->VirusHP());
  ChangeAttack(data->VirusAttack());
  const Ref<engine::Node> cellParent = cellPrefab->GetNode().Parent();
  // Columns are the outer loop, so a whole column of cells is stored before the next. CellAt
  // computes its index from this order.
  for (int x = 0; x < grid->Width(); ++x) {
    for (int y = 0; y < grid->Height(); ++y) {
      const Ref<CellView> cell = engine::Instantiate(cellPrefab, cellParent);
      cell->GetNode().SetName(fmt::format("Cell_{}_{}", x, y));
      cell->Init(grid->GetCell(x, y), CalculateWorldPosition(x, y), this);
      cells.push_back(cell);
      std::ranges::move(GenerateLines(x, y), std::back_inserter(allLines));
    }
  }
  GenerateTypeCells();
  // This waits until all lines exist, because a cell may be touched by a line made from a later
  // column. The line between (0, 1) and (1, 0), for one, is made while column 1 is built.
  for (const Ref<CellView>& cell : cells) {
    std::vector<Ref<LineView>> own;
    std::ranges::copy_if(allLines, std::back_inserter(own), [&](const Ref<LineView>& line) {
      return line->IsTransaction(cell->Cell());
    });
    cell->AddLines(std::move(own));
  }
  cellPrefab->GetNode().SetActive(false);
  linePrefab->GetNode().SetActive(false);

  // The start is column 0, row 0. The click from code plays an ordinary turn, which opens the
  // lines and neighbours around it.
  CellView& start = *cells.front();
  start.SetImidiatlyType(CellType::Selected);
  OnClickCell(start);

  if (WasShown(kBoardTutorialKey)) return;
  tutorialMenu->ShowTutorual(virusRect, engine::Translate("UI", "VirusPuzzleTitle"),
                             engine::Translate("UI", "VirusPuzzleDesc"));
  MarkShown(kBoardTutorialKey);
}

// Makes only the lines to the next column and the next row, so that each neighbouring pair is
// joined once; the lines to earlier places come from those places. Odd rows sit half a step to the
// right, so the diagonal goes to x + 1 from an odd row and to x - 1 from an even one. Cell (2, 1)
// is joined to (3, 1), (3, 2) and (2, 2), and cell (2, 2) to (3, 2), (1, 3) and (2, 3).
std::vector<Ref<LineView>> VirusPuzzleMenu::GenerateLines(int x, int y) {
  std::vector<Ref<LineView>> made;
  const int width = grid->Width();
  const int height = grid->Height();
  const bool isOdd = y % 2 == 1;
  const VirusCell& from = grid->GetCell(x, y);
  if (x + 1 < width) made.push_back(MakeLine(from, grid->GetCell(x + 1, y), 0));
  if (isOdd && x + 1 < width && y + 1 < height) {
    made.push_back(MakeLine(from, grid->GetCell(x + 1, y + 1), kLineTurn));
  } else if (!isOdd && x >= 1 && y + 1 < height) {
    made.push_back(MakeLine(from, grid->GetCell(x - 1, y + 1), -kLineTurn));
  }
  // The cell with the same x lies half a step left of an odd row's cell and half a step right of
  // an even row's, hence the change of sign.
  if (y + 1 < height) {
    made.push_back(MakeLine(from, grid->GetCell(x, y + 1), isOdd ? -kLineTurn : kLineTurn));
  }
  return made;
}

Ref<LineView> VirusPuzzleMenu::MakeLine(const VirusCell& from, const VirusCell& to, float degrees) {
  const Ref<LineView> line = engine::Instantiate(linePrefab, linePrefab->GetNode().Parent());
  const Vector2 middle = (CalculateWorldPosition(from.Position().x, from.Position().y) +
                          CalculateWorldPosition(to.Position().x, to.Position().y)) *
                         0.5f;
  line->Init(middle, degrees, from, to);
  return line;
}

void VirusPuzzleMenu::GenerateTypeCells() {
  const std::vector<Ref<CellData>> kinds = data->GetCells();
  std::vector<Ref<CellView>> candidates = cells;
  const int count = static_cast<int>(candidates.size());
  // The central node goes into the last third of the list, which is the far columns. With 35 cells
  // the index runs from 22 to 34. The smallest board has 4 cells and gives 2 or 3, so the start at
  // index 0 is never picked.
  const auto node = candidates.begin() + engine::RandomRange(2 * (count / 3), count);
  data->GetCentralNodeData()->AddCellType(**node);
  candidates.erase(node);

  // Each kind takes a cell out of the candidates, so no cell gets two. Of 35 cells the node has
  // one and the start keeps one, which leaves 33 for kinds.
  for (const Ref<CellData>& kind : kinds) {
    // The first candidate is the start, which holds nothing. Authored boards leave room for all.
    if (candidates.size() < 2) break;
    const auto picked =
        candidates.begin() + engine::RandomRange(1, static_cast<int>(candidates.size()));
    // Copied out first, because the erase below invalidates the iterator.
    const Ref<CellView> cell = *picked;
    candidates.erase(picked);
    if (!cell->IsStartedCell()) kind->AddCellType(*cell);
  }
}

// A turn

void VirusPuzzleMenu::OnClickCell(CellView& cell) {
  // An entry of 10 health and count 3 heals on three clicks and is then erased. Healing comes
  // before the blow, so it counts before the cell strikes back.
  for (SelfHealing& heal : selhHealing) {
    ChangeHP(heal.hp);
    --heal.count;
  }
  std::erase_if(selhHealing, [](const SelfHealing& heal) { return heal.count <= 0; });

  if (cell.CurrentHP() > 0) {
    // The blow must land before the bonuses are cleared, since Damage reads them. They last for
    // one blow only, and a cell that survives it strikes back with its own attack.
    cell.ChangeHP(-Damage());
    additionallyAttack = 0;
    additionallyAttackPercent = 0;
    ChangeAttack(0);
    if (cell.CurrentHP() > 0) ChangeHP(-cell.CurrentAttack());
  }

  // The programs act every turn, whatever became of the attack.
  const std::vector<Ref<CellView>> board = cells;
  // The copy keeps the range from changing under this loop and the last one, even if a call alters
  // `cells`.
  for (const Ref<CellView>& each : board) each->UpdateCell(board);
  // A cell that still has health is not taken, so the turn ends without opening anything around
  // it.
  if (cell.CurrentHP() > 0) return;

  // The cell has to be Selected before the loop below, which compares both ends of each line to
  // find the virus's path.
  cell.SetType(CellType::Selected);
  cell.SetLinesType(CellType::Open);
  for (const VirusCell& place : cell.GetNeighbors()) {
    const Ref<CellView> neighbour = CellAt(place.Position());
    neighbour->SetType(CellType::Open);
    ShowKindTutorial(*neighbour);
    for (const auto& [line, other] : neighbour->GetNeighborsWithLine()) {
      // A neighbour that was already taken is expected to have kept Selected through the SetType
      // call above. Its line to the clicked cell, just opened, now becomes part of the path.
      if (neighbour->Type() == CellType::Selected &&
          CellAt(other.Position())->Type() == CellType::Selected) {
        line->SetType(CellType::Selected);
      }
    }
  }
  for (const Ref<CellView>& each : board) {
    if (each->Type() == CellType::Open) each->SetType(CellType::Open);
  }
}

void VirusPuzzleMenu::ShowKindTutorial(CellView& cell) {
  if (!cell.IsActiveCellViewType()) return;
  const std::string name = cell.Data()->Name();
  // Each kind has a key of its own, made from its name, so a kind whose name changes is explained
  // once more.
  const std::string key = fmt::format("{}{}", kBoardTutorialKey, name);
  if (WasShown(key)) return;
  tutorialMenu->ShowTutorual(cell.GetComponent<engine::Widget>(), name, cell.Data()->Description());
  MarkShown(key);
}

int VirusPuzzleMenu::Damage() const {
  // The percentage is taken of the base attack alone and its fraction is dropped. With an attack
  // of 20, an added 10 and 50 percent, the blow is 20 + 10 + 10 = 40.
  const auto percentBonus = static_cast<int>(static_cast<float>(currentAttack) / kPercent *
                                             static_cast<float>(additionallyAttackPercent));
  return std::clamp(currentAttack + additionallyAttack + percentBonus, 0, maxVirusAttack);
}

int VirusPuzzleMenu::ShownAttack() const {
  const int base = currentAttack + additionallyAttack;
  const auto percentBonus = static_cast<int>(static_cast<float>(base) / kPercent *
                                             static_cast<float>(additionallyAttackPercent));
  return std::clamp(base + percentBonus, 0, maxVirusAttack);
}

Ref<CellView> VirusPuzzleMenu::CellAt(engine::Vector2Int position) const {
  // With 5 rows, column 2 and row 3 give 2 * 5 + 3 = 13. Only the final index is checked, so the
  // row must lie within the grid: row 5 of column 0 would give the first cell of column 1.
  const std::size_t index = position.x * grid->Height() + position.y;
  return index < cells.size() ? cells[index] : nullptr;
}

// What the kinds do

void VirusPuzzleMenu::OnBlockNeighborsCell(CellView& cell, bool value) {
  const CellType type = value ? CellType::Blocked : CellType::Open;
  // The immediate setter is needed because LineView::SetType does not leave Blocked, so lifting a
  // block through it would do nothing.
  cell.SetImidiatlyLinesType(type);
  for (const VirusCell& place : cell.GetNeighbors()) {
    const Ref<CellView> neighbour = CellAt(place.Position());
    // Cells already taken, and those whose kind is active, keep their state through both blocking
    // and unblocking.
    if (neighbour->Type() == CellType::Selected || neighbour->IsActiveCellViewType()) continue;
    neighbour->SetImidiatlyType(type);
  }
  // The way the virus came by stays open.
  for (const auto& [line, other] : cell.GetNeighborsWithLine()) {
    if (CellAt(other.Position())->Type() == CellType::Selected) {
      line->SetImidiatlyType(CellType::Open);
    }
  }
}

void VirusPuzzleMenu::Finish() { OnFinish(); }

void VirusPuzzleMenu::OnChangeVirusHP(int changeHP, int count) {
  // Nothing heals yet; the entry first counts at the start of the next click.
  selhHealing.push_back({changeHP, count});
}

void VirusPuzzleMenu::OnChangeVirusAttack(int changeAttack) {
  // Bonuses add up until the next blow uses them. The call with 0 leaves the base attack alone and
  // only refreshes the number and bar.
  additionallyAttack += changeAttack;
  ChangeAttack(0);
}

void VirusPuzzleMenu::OnChangeVirusAttackPercent(int changeAttack) {
  additionallyAttackPercent += changeAttack;
  ChangeAttack(0);
}

// Items

void VirusPuzzleMenu::OnAddItem(Ref<const ItemData> item) {
  if (!WasShown(kItemsTutorialKey)) {
    tutorialMenu->ShowTutorual(itemsRect, engine::Translate("UI", "VirusPuzzleItemsTitle"),
                               engine::Translate("UI", "VirusPuzzleItemsDesc"));
    MarkShown(kItemsTutorialKey);
  }
  const auto holding =
      std::ranges::find_if(items, [&](const Ref<ItemView>& slot) { return slot->Data() == item; });
  // A slot that already holds the item is sought before an empty one; otherwise an item could take
  // a second slot whenever an earlier one was free.
  if (holding != items.end()) return (*holding)->UpdateItem(item);
  const auto empty =
      std::ranges::find_if(items, [](const Ref<ItemView>& slot) { return !slot->Data(); });
  // With every slot taken by other items, this one is lost.
  if (empty != items.end()) (*empty)->UpdateItem(item);
}

void VirusPuzzleMenu::OnUseItem(ItemView& itemView, const ItemData& item) {
  // The answer comes later, so the closure holds Refs that it can test, not the references passed
  // in.
  const Ref<ItemView> slot = &itemView;
  const Ref<const ItemData> kind = &item;
  messageMenu->ShowMessage(engine::Translate("UI", "UseItemVirusPuzzle", item.Name()),
                           engine::Guarded(this, [this, slot, kind] {
                             // The slot may have been emptied by a new game while the question was
                             // open.
                             if (!slot || !kind || slot->Data() != kind) return;
                             // The effect comes first and then one item is taken away; when the
                             // check above fails, neither happens.
                             kind->OnUse(*this);
                             slot->Use();
                           }));
}

// The virus

void VirusPuzzleMenu::ChangeHP(int value) {
  currentHP = std::clamp(currentHP + value, 0, maxVirusHP);
  hpViewText->SetText(std::to_string(currentHP));
  changeHP.Stop();
  changeHP = StartRoutine(IEChangeFill(
      hpViewFill, static_cast<float>(currentHP) / static_cast<float>(maxVirusHP) + kBarHead));
  // The loss is reported after the number is updated, and the turn that caused it still runs to
  // its end.
  if (currentHP == 0) OnLose();
}

void VirusPuzzleMenu::ChangeAttack(int value) {
  currentAttack = std::clamp(currentAttack + value, 0, maxVirusAttack);
  const int shown = ShownAttack();
  attackViewText->SetText(std::to_string(shown));
  AnimateFill(changeAttack, attackViewFill,
              static_cast<float>(shown) / static_cast<float>(maxVirusAttack) + kBarHead);
}

void VirusPuzzleMenu::AnimateFill(engine::RoutineHandle& animation, Ref<engine::Picture> image,
                                  float value) {
  // An earlier animation still running would move the same bar towards its old value.
  animation.Stop();
  // The rest of a turn that ended the game runs on the hidden board, where nothing moves.
  if (!GetNode().IsActive()) return image->SetFillAmount(value);
  animation = StartRoutine(IEChangeFill(image, value));
}

engine::Routine VirusPuzzleMenu::IEChangeFill(Ref<engine::Picture> image, float value) {
  const float start = image->FillAmount();
  // The time equals the distance, so a bar moves at one full length a second: from 0.2 to 0.7
  // takes half a second. When nothing changes the duration is 0, and the loop with its division is
  // skipped.
  const float duration = std::abs(start - value);
  for (float elapsed = 0; elapsed < duration; elapsed += engine::DeltaTime()) {
    image->SetFillAmount(start + (value - start) * elapsed / duration);
    co_await engine::NextFrame();
  }
  // The last frame of the loop stops short of the target, so the exact value is set here.
  image->SetFillAmount(value);
}

// Floating numbers

void VirusPuzzleMenu::ChangeCell(CellView& cellView, int value, bool increase) {
  // The flag alone picks the colour; the value is printed as given, with its sign if negative.
  ShowMessage(cellView.GetNode().Position(), std::to_string(value),
              increase ? attackColor : heathColor);
}

void VirusPuzzleMenu::ShowMessage(engine::Vector3 position, const std::string& value,
                                  engine::Color color) {
  // Nothing moves on a hidden board, so a number made there would not rise, fade or remove itself.
  if (!GetNode().IsActive()) return;
  const Ref<engine::Node> pattern = &messageViewPrefab->GetNode();
  const Ref<engine::Node> copy = pattern->Instantiate(position, {}, pattern->Parent());
  copy->SetActive(true);
  const Ref<MessageView> view = copy->Get<MessageView>();
  // Kept so that Reset can destroy numbers still in the air; the callback below takes each one off
  // when its time is up.
  messageViews.push_back(view);
  view->Init(value, color, engine::Guarded(this, [this](MessageView& gone) {
               std::erase(messageViews, Ref<MessageView>(&gone));
             }));
}

// Layout

Vector2 VirusPuzzleMenu::GetWorldPosition(int x, int y) const {
  // Row 0 is a straight line, and each later place is the third corner of a triangle over two
  // places of the row before. Here odd rows shift half a step left. The x may leave the grid on
  // the way, which is harmless because only arithmetic uses it. Each row calls the one before
  // twice, so the work doubles with every row.
  if (y == 0) return {cellSize * 0.5f + cellSpacing * static_cast<float>(x), cellSize * 0.5f};
  if (y % 2 == 1) return GetVertex(GetWorldPosition(x, y - 1), GetWorldPosition(x - 1, y - 1));
  return GetVertex(GetWorldPosition(x + 1, y - 1), GetWorldPosition(x, y - 1));
}

// Turns the way from b to a by 60 degrees around b, which gives the third corner of an equilateral
// triangle. With a at (100, 0) and b at (0, 0) it is about (50, 86.6); swapping the two gives the
// corner on the other side.
Vector2 VirusPuzzleMenu::GetVertex(Vector2 a, Vector2 b) {
  const Vector2 d = a - b;
  return {d.x * kCos60 - d.y * kSin60 + b.x, d.y * kCos60 + d.x * kSin60 + b.y};
}

Vector2 VirusPuzzleMenu::CalculateWorldPosition(int x, int y) const {
  if (y == 0) return GetWorldPosition(x, 0);
  // Starting from x + 1 and x puts odd rows half a step right, as GenerateLines expects. With a
  // cell size of 80 and a spacing of 100, (0, 0) is at (40, 40), (0, 1) at about (90, 126.6) and
  // (0, 2) at about (40, 213.2).
  return GetVertex(GetWorldPosition(x + 1, y - 1), GetWorldPosition(x, y - 1));
}

}  // namespace puzzles::virus
