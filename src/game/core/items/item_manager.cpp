/*
 * Ties the manager's content keys to the catalogues that its static getters hand out. Only the
 * items are required, and slots look up their caps there; the getter of an optional catalogue can
 * return an empty reference.
 */
#include "game/core/items/item_manager.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/recipes_data.h"

namespace core {

ENGINE_REGISTER(ItemManager);

void ItemManager::Describe(engine::Fields<ItemManager>& fields) {
  fields.Required("items", &ItemManager::items);
  fields.Optional("recipes", &ItemManager::recipes);
  fields.Optional("npcData", &ItemManager::npcData);
  fields.Optional("objectsData", &ItemManager::objectsData);
  fields.Optional("playerTrash", &ItemManager::playerTrash);
  fields.Optional("spawnTrashMask", &ItemManager::spawnTrashMask);
}

}  // namespace core
