#pragma once

#include "game/core/items/items_data.h"
#include "game/core/singleton.h"

namespace core {

class AllNPCData;
class AllObjectData;
class ObjectData;
class RecipesData;

/// Holds the catalogues.
class ItemManager : public Singleton<ItemManager> {
 public:
  static void Describe(engine::Fields<ItemManager>& fields);

  static engine::Ref<ItemsData> Items() { return Instance()->items; }
  static engine::Ref<RecipesData> Recipes() { return Instance()->recipes; }
  static engine::Ref<AllNPCData> NPCData() { return Instance()->npcData; }
  static engine::Ref<AllObjectData> GetAllObjectData() { return Instance()->objectsData; }

  /// The kind of a pile of dropped items, and what may lie where one is dropped.
  static engine::Ref<ObjectData> PlayerTrash() { return Instance()->playerTrash; }
  static engine::LayerMask SpawnTrashMask() { return Instance()->spawnTrashMask; }

 private:
  engine::Ref<ItemsData> items;
  engine::Ref<RecipesData> recipes;
  engine::Ref<AllNPCData> npcData;
  engine::Ref<AllObjectData> objectsData;
  engine::Ref<ObjectData> playerTrash;                    ///< The kind of a pile of dropped items.
  engine::LayerMask spawnTrashMask = engine::kAllLayers;  ///< The ground, and what may cover it.
};

}  // namespace core
