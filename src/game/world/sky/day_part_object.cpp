/*
 * Shows one of two node lists and hides the rest; everything starts hidden on creation, and
 * `DaySystem` switches it afterwards.
 */
#include "game/world/sky/day_part_object.h"

#include "engine/base/fields/fields.h"

namespace world {
namespace {

constexpr double kHeavyPollution = 0.8;

}  // namespace

ENGINE_REGISTER(DayPartObject);

void DayPartObject::Describe(engine::Fields<DayPartObject>& fields) {
  fields.Required("key", &DayPartObject::key);
  fields.Optional("clear", &DayPartObject::clear);
  fields.Optional("dirt", &DayPartObject::dirt);
}

void DayPartObject::SetActive(bool value, float transition) {
  const auto& selected = transition >= kHeavyPollution ? clear : dirt;
  for (const auto* list : {&clear, &dirt}) {
    for (const auto& node : *list) {
      // Membership of `selected` decides, not the list being walked, so a node in both lists gets
      // the same answer twice.
      if (node) node->SetActive(value && std::ranges::count(selected, node) > 0);
    }
  }
}

}  // namespace world
