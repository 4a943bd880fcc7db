/*
 * Turns the moment an object would die into a refill: it signals the yield, restores full health
 * and resources, then updates quests, its stored properties and its zone, and stays in place.
 */
#include "game/objects/resources/extraction_object.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/quests/quests_manager.h"

namespace objects {

ENGINE_REGISTER(ExtractionObject);

void ExtractionObject::Describe(engine::Fields<ExtractionObject>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Optional("onYield", &ExtractionObject::onYield);
}

void ExtractionObject::OnDead(Person /*person*/) {
  onYield();
  // Back to full, so the next round of damage can end here again.
  health = static_cast<float>(data->Durability());
  UpdateResurces(*data->Resources().GetResurces());
  quests::QuestsManager::UpdateQuests();
  UpdateProperties();
  AffectZone();
}

}  // namespace objects
