/*
 * Names the saved parts of what the player carries, and records changes to the bag's size and the
 * ticket timestamp; the four lists record their own changes.
 */
#include "game/core/save/tree/inventory.h"

#include "engine/base/fields/fields.h"

namespace core::save {
namespace {

constexpr int kMostSlots = 1000;

}  // namespace

void Inventory::Describe(engine::Fields<Inventory>& fields) {
  // The keys of the lists recur in the paths that the header gives them, such as
  // `mainInventory.data`, so the two must change together.
  fields.Optional("mainInventory", &Inventory::mainInventory);
  fields.Optional("equipmentInvenory", &Inventory::equipmentInvenory);
  fields.Optional("infinityInventory", &Inventory::infinityInventory);
  fields.Optional("moneyInventory", &Inventory::moneyInventory);
  fields.Optional("countMainInventory", &Inventory::countMainInventory).Within(0, kMostSlots);
  fields.Optional("lastUpdateCountTickets", &Inventory::lastUpdateCountTickets);
}

int Inventory::CountMainInventory() const {
  // The limit is applied on reading, as the setter stores its value unchanged: 5000 is read as
  // 1000, and -3 as 0.
  return engine::Clamp(countMainInventory.value, 0, kMostSlots);
}

void Inventory::SetCountMainInventory(int value) {
  countMainInventory = {value};
  RecordUpload(PathOf("countMainInventory"), engine::ToJson(countMainInventory));
}

void Inventory::SetLastUpdateCountTickets(std::string value) {
  lastUpdateCountTickets = {std::move(value)};
  RecordUpload(PathOf("lastUpdateCountTickets"), engine::ToJson(lastUpdateCountTickets));
}

}  // namespace core::save
