/*
 * Holds what each kind does when its cell is opened, taken or given its turn. Behaviours know only
 * their CellView, which forwards their requests to the board. Enemy programs work each turn on the
 * other cells, while pick-ups and items act once, on being taken.
 */
#include "game/puzzles/virus/cell_view_type.h"

#include "game/puzzles/virus/cell_data.h"
#include "game/puzzles/virus/views/cell_view.h"

namespace puzzles::virus {
namespace {

/// The revealed, living enemies of the board other than `self`.
template <class Change>
void ForOtherLivingEnemies(const CellView& self, const std::vector<engine::Ref<CellView>>& allCells,
                           Change change) {
  for (const engine::Ref<CellView>& cell : allCells) {
    if (cell.Get() == &self || !cell->IsActiveCellViewType()) continue;
    // A revealed pick-up is open and active too, but was placed with 0 HP, so the HP test is what
    // keeps it from being healed.
    if (cell->Type() != CellType::Open || cell->CurrentHP() == 0) continue;
    change(*cell);
  }
}

}  // namespace

void CentralNode::OnDeactivate(CellView& cellView) {
  // The active flag is cleared first, so the cell already counts as inactive while the board
  // finishes the game.
  CellViewType::OnDeactivate(cellView);
  cellView.OnFinish();
}

void Firewall::OnActivate(CellView& cellView) {
  CellViewType::OnActivate(cellView);
  // Refreshing an open cell activates it again, so the board can receive this request repeatedly
  // for one firewall.
  cellView.OnBlockNeighbors(true);
}

void Firewall::OnDeactivate(CellView& cellView) {
  CellViewType::OnDeactivate(cellView);
  cellView.OnBlockNeighbors(false);
}

void DataRecoveryProgram::OnUpdate(CellView& cellView,
                                   const std::vector<engine::Ref<CellView>>& allCells) {
  // The cell forwards its turn whatever its state, so a program still hidden or already taken has
  // to stop here.
  if (!IsActive()) return;
  ForOtherLivingEnemies(cellView, allCells, [this](CellView& other) { other.ChangeHP(changeHP); });
}

void EncryptionProgram::OnUpdate(CellView& cellView,
                                 const std::vector<engine::Ref<CellView>>& allCells) {
  if (!IsActive()) return;
  ForOtherLivingEnemies(cellView, allCells,
                        [this](CellView& other) { other.ChangeHPNoLimit(changeHP); });
}

void Decoder::OnDeactivate(CellView& cellView) {
  CellViewType::OnDeactivate(cellView);
  cellView.OnChangeVirusAttack(changeAttack);
}

void SelfHealingModule::OnDeactivate(CellView& cellView) {
  CellViewType::OnDeactivate(cellView);
  cellView.OnChangeVirusHP(changeHP, count);
}

void Item::OnDeactivate(CellView& cellView) {
  CellViewType::OnDeactivate(cellView);
  if (data) cellView.OnAddItem(data);
}

}  // namespace puzzles::virus
