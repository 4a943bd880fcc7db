/*
 * Turns asset data into live cells. Each kind declares its fields for the asset system, and its
 * AddCellType builds a fresh behaviour, fills it with the asset's numbers and hands it to one
 * CellView. The asset stays const and can serve several cells, while state such as being active
 * lives in the behaviour that the cell owns. Items act in two steps: taking the cell passes the
 * asset on, and OnUse applies its effect to the menu later.
 */
#include "game/puzzles/virus/cell_data.h"

#include <memory>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/sprite.h"
#include "game/puzzles/virus/cell_view_type.h"
#include "game/puzzles/virus/views/cell_view.h"
#include "game/puzzles/virus/virus_puzzle_menu.h"

namespace puzzles::virus {
namespace {

/// Gives the cell its behaviour, its HP and attack, and the kind's icon.
void Place(const CellData& kind, CellView& cellView, std::unique_ptr<CellViewType> behaviour,
           int hp, int attack) {
  // The cell takes ownership of the behaviour here, so a caller must finish setting it up before
  // calling Place. The cell also refers to `kind` itself rather than to a copy.
  cellView.AddCellViewType(kind, std::move(behaviour), hp, attack);
  cellView.SetIcon(kind.Icon());
}

}  // namespace

ENGINE_REGISTER(CentralNodeData);
ENGINE_REGISTER(FirewallData);
ENGINE_REGISTER(DataRecoveryProgramData);
ENGINE_REGISTER(EncryptionProgramData);
ENGINE_REGISTER(DecoderData);
ENGINE_REGISTER(SelfHealingModuleData);
ENGINE_REGISTER(IncreaseAttackItem);
ENGINE_REGISTER(IncreaseAttackOnPercentItem);
ENGINE_REGISTER(RecoveryHPItem);

void CellData::Describe(engine::Fields<CellData>& fields) {
  // The table named here has to stay the one that Name and Description translate from.
  fields.Required("nameKey", &CellData::nameKey).KeyOf("UI");
  fields.Required("deskKey", &CellData::deskKey).KeyOf("UI");
  fields.Optional("icon", &CellData::icon);
}

std::string CellData::Name() const { return engine::Translate("UI", nameKey); }
std::string CellData::Description() const { return engine::Translate("UI", deskKey); }

void CentralNodeData::Describe(engine::Fields<CentralNodeData>& fields) {
  fields.Base<CellData>();
  // HP starts at 1 because 0 reads as fallen elsewhere: the cell hides its numbers and the healing
  // programs pass it over. An attack of 0 is a valid enemy.
  fields.Optional("health", &CentralNodeData::health).Within(1);
  fields.Optional("attack", &CentralNodeData::attack).Within(0);
}

void CentralNodeData::AddCellType(CellView& cellView) const {
  Place(*this, cellView, std::make_unique<CentralNode>(), health, attack);
}

void FirewallData::Describe(engine::Fields<FirewallData>& fields) {
  fields.Base<CellData>();
  fields.Optional("health", &FirewallData::health).Within(1);
  fields.Optional("attack", &FirewallData::attack).Within(0);
}

void FirewallData::AddCellType(CellView& cellView) const {
  Place(*this, cellView, std::make_unique<Firewall>(), health, attack);
}

void DataRecoveryProgramData::Describe(engine::Fields<DataRecoveryProgramData>& fields) {
  fields.Base<CellData>();
  fields.Optional("health", &DataRecoveryProgramData::health).Within(1);
  fields.Optional("attack", &DataRecoveryProgramData::attack).Within(0);
  fields.Optional("changeHP", &DataRecoveryProgramData::changeHP);
}

void DataRecoveryProgramData::AddCellType(CellView& cellView) const {
  auto behaviour = std::make_unique<DataRecoveryProgram>();
  // A new behaviour starts with a change of 0, so without this call the program would heal
  // nothing. With the default of 10, an enemy at 75 of 80 ends at 80, not 85.
  behaviour->SetChangeHP(changeHP);
  Place(*this, cellView, std::move(behaviour), health, attack);
}

void EncryptionProgramData::Describe(engine::Fields<EncryptionProgramData>& fields) {
  fields.Base<CellData>();
  fields.Optional("health", &EncryptionProgramData::health).Within(1);
  fields.Optional("attack", &EncryptionProgramData::attack).Within(0);
  fields.Optional("changeHP", &EncryptionProgramData::changeHP);
}

void EncryptionProgramData::AddCellType(CellView& cellView) const {
  auto behaviour = std::make_unique<EncryptionProgram>();
  // The same amount a turn as in the recovery program's setup, but applied without the upper
  // limit, so the others can grow past the health set in their assets.
  behaviour->SetChangeHP(changeHP);
  Place(*this, cellView, std::move(behaviour), health, attack);
}

void DecoderData::Describe(engine::Fields<DecoderData>& fields) {
  fields.Base<CellData>();
  fields.Optional("changeAttack", &DecoderData::changeAttack);
}

void DecoderData::AddCellType(CellView& cellView) const {
  auto behaviour = std::make_unique<Decoder>();
  behaviour->SetData(changeAttack);
  // Zero HP marks a pick-up: the cell shows no HP or attack, and programs that change other
  // enemies skip it even while it is open.
  Place(*this, cellView, std::move(behaviour), 0, 0);
}

void SelfHealingModuleData::Describe(engine::Fields<SelfHealingModuleData>& fields) {
  fields.Base<CellData>();
  fields.Optional("changeHP", &SelfHealingModuleData::changeHP);
  fields.Optional("count", &SelfHealingModuleData::count);
}

void SelfHealingModuleData::AddCellType(CellView& cellView) const {
  auto behaviour = std::make_unique<SelfHealingModule>();
  // Both numbers wait in the behaviour until the cell is taken, then go to the board together.
  behaviour->SetData(changeHP, count);
  Place(*this, cellView, std::move(behaviour), 0, 0);
}

void ItemData::Describe(engine::Fields<ItemData>& fields) {
  fields.Base<CellData>();
  fields.Optional("iconOnInventory", &ItemData::iconOnInventory);
}

void ItemData::AddCellType(CellView& cellView) const {
  auto behaviour = std::make_unique<Item>();
  // The behaviour keeps the asset, not a number, because the effect depends on which item class's
  // OnUse is called later.
  behaviour->SetData(this);
  Place(*this, cellView, std::move(behaviour), 0, 0);
}

void IncreaseAttackItem::Describe(engine::Fields<IncreaseAttackItem>& fields) {
  // ItemData's own Describe brings in the CellData fields, so naming CellData here as well would
  // declare them twice.
  fields.Base<ItemData>();
  // The member's default of 0 would give an item without effect, so the asset has to state the
  // value, unlike the decoder with its default of 20.
  fields.Required("changeAttack", &IncreaseAttackItem::changeAttack);
}

void IncreaseAttackItem::OnUse(VirusPuzzleMenu& virusPuzzle) const {
  // The same board call that a taken decoder reaches through its cell.
  virusPuzzle.OnChangeVirusAttack(changeAttack);
}

void IncreaseAttackOnPercentItem::Describe(engine::Fields<IncreaseAttackOnPercentItem>& fields) {
  fields.Base<ItemData>();
  fields.Required("changeAttack", &IncreaseAttackOnPercentItem::changeAttack);
}

void IncreaseAttackOnPercentItem::OnUse(VirusPuzzleMenu& virusPuzzle) const {
  // Passed on as whole percent: 25 means 25 percent, and no conversion to points happens here.
  virusPuzzle.OnChangeVirusAttackPercent(changeAttack);
}

void RecoveryHPItem::Describe(engine::Fields<RecoveryHPItem>& fields) {
  fields.Base<ItemData>();
  fields.Required("changeHP", &RecoveryHPItem::changeHP);
  fields.Required("count", &RecoveryHPItem::count);
}

void RecoveryHPItem::OnUse(VirusPuzzleMenu& virusPuzzle) const {
  // Ends in the same board call as a taken self-healing module, with the amount per turn first and
  // the number of turns second.
  virusPuzzle.OnChangeVirusHP(changeHP, count);
}

}  // namespace puzzles::virus
