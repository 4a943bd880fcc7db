/*
 * Keeps one cell's state, numbers and look in step, and stands between the kind it holds and the
 * board. Clicks go to the board, and SetType changes the state and wakes or ends the behaviour.
 * The behaviour's requests come back through the On... methods and are passed to the board. Init
 * comes first, then the lines and the kind, since Init clears the lines and sets the board.
 */
#include "game/puzzles/virus/views/cell_view.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/fields/fields.h"
#include "engine/platform/services/device.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/puzzles/virus/cell_data.h"
#include "game/puzzles/virus/cell_view_type.h"
#include "game/puzzles/virus/views/line_view.h"
#include "game/puzzles/virus/virus_puzzle_menu.h"

namespace puzzles::virus {
namespace {

// The widgets are optional fields, so a template may leave any of these nodes out.
void SetShown(const engine::Ref<engine::Node>& node, bool value) {
  if (node) node->SetActive(value);
}

}  // namespace

ENGINE_REGISTER_AS(CellView, "VirusCellView");

void CellView::Describe(engine::Fields<CellView>& fields) {
  fields.Optional("hpView", &CellView::hpView);
  fields.Optional("hpViewText", &CellView::hpViewText);
  fields.Optional("attackView", &CellView::attackView);
  fields.Optional("attackViewText", &CellView::attackViewText);
  fields.Optional("types", &CellView::types);
  fields.Optional("openIcon", &CellView::openIcon);
  fields.Optional("openEmpty", &CellView::openEmpty);
  fields.Optional("openNonEmpty", &CellView::openNonEmpty);
  fields.Optional("animationNonEmpty", &CellView::animationNonEmpty);
}

// Constructor and destructor are defined here because the unique_ptr needs the complete
// CellViewType, which the header only declares.
CellView::CellView() = default;
CellView::~CellView() = default;

void CellView::OnCreate() {
  if (hpViewText) hpViewText->SetText("0");
  if (attackViewText) attackViewText->SetText("0");
  SetShown(hpView, false);
  SetShown(attackView, false);
  SetShown(animationNonEmpty, false);
}

void CellView::Init(const VirusCell& place, engine::Vector2 position,
                    engine::Ref<VirusPuzzleMenu> owner) {
  cell = place;
  board = owner;
  if (const auto widget = GetComponent<engine::Widget>()) widget->SetAnchoredPosition(position);
  lines.clear();
  SetType(CellType::Close);
}

// HP and attack

void CellView::ChangeHP(int value) {
  // The maximum is the upper bound, so 30 of 40 plus 20 ends at 40, and a hit larger than what is
  // left ends at 0.
  currentHP = std::clamp(currentHP + value, 0, hp);
  ShowHP();
  ReportChange(value);
}

void CellView::ChangeHPNoLimit(int value) {
  // The maximum is raised before the change, or the clamp in ChangeHP would cut it off: 58 of 60
  // plus 5 gives 63 of 63. A negative value leaves the maximum as it is.
  hp = std::max(hp, currentHP + value);
  ChangeHP(value);
}

void CellView::ChangeAttack(int value) {
  currentAttack = std::clamp(currentAttack + value, 0, attack);
  if (attackViewText) attackViewText->SetText(std::to_string(currentAttack));
  ReportChange(value);
}

void CellView::ShowHP() {
  if (hpViewText) hpViewText->SetText(std::to_string(currentHP));
  SetShown(hpView, currentHP > 0);
  SetShown(attackView, currentHP > 0);
}

void CellView::ReportChange(int value) {
  // Filling a closed cell with its starting HP and attack therefore raises no floating numbers.
  // The board gets the size and the direction separately.
  if (value == 0 || currentType != CellType::Open || !board) return;
  board->ChangeCell(*this, std::abs(value), value > 0);
}

void CellView::AddCellViewType(const CellData& kind, std::unique_ptr<CellViewType> behaviour,
                               int maxHP, int maxAttack) {
  data = &kind;
  cellViewType = std::move(behaviour);
  // The maxima have to be set before the two changes, which clamp against them. Adding the whole
  // maximum fills the cell whatever was left over: 15 plus 40 is clamped to 40.
  hp = maxHP;
  attack = maxAttack;
  ChangeHP(maxHP);
  ChangeAttack(maxAttack);
}

void CellView::SetIcon(engine::Ref<engine::Sprite> sprite) {
  if (openIcon) openIcon->SetSprite(sprite);
}

// State

void CellView::SetType(CellType type) {
  // Taken and blocked are final for this method, so a blocked cell can be released only through
  // SetImidiatlyType.
  if (currentType == CellType::Selected || currentType == CellType::Blocked) return;
  if (type != currentType) ShowState(type);
  // Not tied to a change of state: opening a cell that is already open activates its kind again,
  // which makes a firewall repeat its lock.
  if (type == CellType::Open && cellViewType) cellViewType->OnActivate(*this);
  // Runs on the call that takes the cell. Later calls return at the guard above, so a pick-up does
  // not pay out again through them.
  if (currentType == CellType::Selected && cellViewType) cellViewType->OnDeactivate(*this);
  if (currentType != CellType::Open) return;
  // Comes after activation, because the marks depend on whether the kind is active.
  ShowOpenMarks();
  if (dynamic_cast<const CentralNode*>(cellViewType.get()) && cellViewType->IsActive()) {
    SetShown(animationNonEmpty, true);
  }
}

void CellView::SetImidiatlyType(CellType type) {
  // Skips both the guard and the behaviour, so the kind keeps whatever active flag it had. This is
  // the way out of the taken and blocked states.
  ShowState(type);
  if (currentType == CellType::Open) ShowOpenMarks();
}

void CellView::ShowState(CellType type) {
  // SwitchLook needs the old state as well as the new one, so currentType is updated after it.
  SwitchLook(types, currentType, type);
  currentType = type;
}

void CellView::ShowOpenMarks() {
  // The marks follow the active flag, not the mere presence of a kind: an open cell whose kind has
  // not been activated looks empty.
  SetShown(openEmpty, !IsActiveCellViewType());
  SetShown(openNonEmpty, IsActiveCellViewType());
}

bool CellView::IsActiveCellViewType() const { return cellViewType && cellViewType->IsActive(); }

bool CellView::IsStartedCell() const {
  const engine::Vector2Int at = Position();
  return at == engine::Vector2Int(0, 0) || at == engine::Vector2Int(1, 0) ||
         at == engine::Vector2Int(0, 1);
}

void CellView::OnPointerClick(const engine::PointerEvent& event) {
  // Closed, taken and blocked cells ignore the click entirely, without even a vibration.
  if (!event.IsPrimary() || currentType != CellType::Open || !board) return;
  engine::GetDevice().Vibrate();
  board->OnClickCell(*this);
}

// Lines

std::vector<VirusCell> CellView::GetNeighbors() const {
  std::vector<VirusCell> neighbours;
  for (const auto& [line, other] : GetNeighborsWithLine()) neighbours.push_back(other);
  return neighbours;
}

std::vector<std::pair<engine::Ref<LineView>, VirusCell>> CellView::GetNeighborsWithLine() const {
  std::vector<std::pair<engine::Ref<LineView>, VirusCell>> neighbours;
  for (const engine::Ref<LineView>& line : lines) {
    // A line that yields no other end for this cell is left out, so the result can be shorter than
    // `lines`.
    if (const auto other = line->GetTransactionCell(cell)) neighbours.emplace_back(line, *other);
  }
  return neighbours;
}

void CellView::SetLinesType(CellType type) {
  for (const engine::Ref<LineView>& line : lines) line->SetType(type);
}

void CellView::SetImidiatlyLinesType(CellType type) {
  for (const engine::Ref<LineView>& line : lines) line->SetImidiatlyType(type);
}

// For the kinds

void CellView::OnBlockNeighbors(bool value) {
  // Without a board, this and the forwarding methods below drop the request silently.
  if (board) board->OnBlockNeighborsCell(*this, value);
}

void CellView::OnFinish() {
  if (board) board->Finish();
}

void CellView::OnChangeVirusHP(int changeHP, int count) {
  if (board) board->OnChangeVirusHP(changeHP, count);
}

void CellView::OnChangeVirusAttack(int changeAttack) {
  if (board) board->OnChangeVirusAttack(changeAttack);
}

void CellView::OnAddItem(engine::Ref<const ItemData> item) {
  if (board) board->OnAddItem(item);
}

void CellView::UpdateCell(const std::vector<engine::Ref<CellView>>& cells) {
  // The list is passed on whole, this cell included, and each kind picks out the cells that it
  // affects.
  if (cellViewType) cellViewType->OnUpdate(*this, cells);
}

}  // namespace puzzles::virus
