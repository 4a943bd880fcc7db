#pragma once

#include "game/core/items/items_data.h"
#include "game/core/singleton.h"

namespace characters {
class AllNPCData;
}

namespace core {

class AllObjectData;
class ObjectData;
class RecipesData;

/// Holds the catalogues, and drops the player's items into the world.
class ItemManager : public Singleton<ItemManager> {
 public:
  static void Describe(engine::Fields<ItemManager>& fields);

  static engine::Ref<ItemsData> Items() { return Instance()->items; }
  static engine::Ref<RecipesData> Recipes() { return Instance()->recipes; }
  static engine::Ref<characters::AllNPCData> NPCData() { return Instance()->npcData; }
  static engine::Ref<AllObjectData> GetAllObjectData() { return Instance()->objectsData; }

  /// Whether there is a fresh pile near the player, or free ground for a new one.
  static bool CanSpawnTrash();
  /// Drops the stack on the nearest fresh pile, or else as a new pile. Ask `CanSpawnTrash` first.
  static void SpawnTrash(FastItem item);

 private:
  engine::Ref<ItemsData> items;
  engine::Ref<RecipesData> recipes;
  engine::Ref<characters::AllNPCData> npcData;
  engine::Ref<AllObjectData> objectsData;
  engine::Ref<ObjectData> playerTrash;                    ///< The kind of a pile of dropped items.
  engine::LayerMask spawnTrashMask = engine::kAllLayers;  ///< The ground, and what may cover it.
};

}  // namespace core
