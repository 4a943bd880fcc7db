/*
 * Turns authored entries into concrete stacks: `GetItems` settles which entries count,
 * `GetResurce` rolls the number of each, and `GetResurces` gathers them in a temporary bag.
 * `Upgrade` goes the same way, with every entry taken.
 */
#include "game/core/catalogue/resurces.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"

namespace core {

void Resurce::Describe(engine::Fields<Resurce>& fields) {
  fields.Optional("minCount", &Resurce::minCount);
  fields.Optional("maxCount", &Resurce::maxCount);
  fields.Required("resurce", &Resurce::resurce);
}

FastItem Resurce::GetResurce(int count) const {
  // The draw is made once, not once for each unit of `count`: with counts from 2 to 4 and a
  // `count` of 3 it draws 2 or 3, and so gives 6 or 9, never 7.
  return resurce->GetFastItem(
      engine::SaturatedProduct(count, engine::RandomRange(minCount, maxCount)));
}

void Resurces::Describe(engine::Fields<Resurces>& fields) {
  fields.Optional("randomCount", &Resurces::randomCount);
  fields.Optional("minCount", &Resurces::minCount);
  fields.Optional("maxCount", &Resurces::maxCount);
  fields.Optional("resurces", &Resurces::resurces);
}

std::vector<Resurce> Resurces::GetItems() const {
  // An empty pool leaves here too, as the loop below would have nothing to pick from.
  if (!randomCount || resurces.empty()) return resurces;
  std::vector<Resurce> picked;
  for (int left = engine::RandomRange(minCount, maxCount); left > 0; --left) {
    picked.push_back(engine::RandomOf(resurces));
  }
  return picked;
}

std::unique_ptr<InfinityInventory> Resurces::GetResurces(int count) const {
  auto bag = std::make_unique<InfinityInventory>(1);
  // Combining puts an entry that was picked twice into one stack, though each pick rolls its own
  // number.
  for (const Resurce& entry : GetItems()) bag->AddItem(entry.GetResurce(count), true);
  return bag;
}

bool Resurces::IsFixed() const {
  return !randomCount && std::ranges::all_of(resurces, [](const Resurce& entry) {
    return entry.minCount == entry.maxCount;
  });
}

void Upgrade::Describe(engine::Fields<Upgrade>& fields) {
  fields.Optional("resurces", &Upgrade::resurces);
}

std::vector<FastItem> Upgrade::GetResurces() const {
  return Resurces{.resurces = resurces}.GetResurces()->GetFastItems();
}

}  // namespace core
