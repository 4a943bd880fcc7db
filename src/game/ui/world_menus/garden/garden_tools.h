#pragma once

// The tools of the garden zone's row, besides the shovel.

#include <vector>

#include "game/ui/world_menus/garden/garden_button.h"

namespace core {
class Item;
class ObjectData;
class RecipeData;
}  // namespace core

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {

class GardenScrollSelectView;

/// What a tool that the player fills shows: the count held, and the icon grey at none.
class SupplyGardenButton : public AbstractGardenButton {
 public:
  static void Describe(engine::Fields<SupplyGardenButton>& fields);

  void OnDragClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                         objects::LevelGrid& grid) override {
    OnPointerClickUpdate(gardenMenu, position, grid);
  }

 protected:
  void ShowCount(int held, bool isUsable);

  engine::Ref<engine::Label> count;
};

/// Plants one seed of the chosen crop on each plot with room.
class SeedGardenButton : public SupplyGardenButton {
 public:
  static void Describe(engine::Fields<SeedGardenButton>& fields);

  void Init(GardenMenu& gardenMenu, engine::Ref<player::PlayerController> player) override;
  void OnPointerClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                            objects::LevelGrid& grid) override;
  void SelectSeed(int id, engine::Ref<engine::Sprite> sprite);

 private:
  void UpdateView(const core::RecipeData& recipe);
  engine::Ref<core::RecipeData> SelectedRecipe() const;

  engine::Ref<GardenScrollSelectView> view;
  engine::Ref<core::ObjectData> objectData;  ///< The plot's kind, which lists the crops.
  bool isCanPlant = false;
  int selectSeedId = 0;
};

/// Pours one water into each plot. Water in the containers at home does not count.
class WaterGardenButton : public SupplyGardenButton {
 public:
  void Init(GardenMenu& gardenMenu, engine::Ref<player::PlayerController> player) override;
  void OnPointerClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                            objects::LevelGrid& grid) override;

 private:
  int Carried() const;
  void UpdateView();
};

/// Puts one of the chosen fertilizer into each plot.
class FertilizerGardenButton : public SupplyGardenButton {
 public:
  static void Describe(engine::Fields<FertilizerGardenButton>& fields);

  void Init(GardenMenu& gardenMenu, engine::Ref<player::PlayerController> player) override;
  void OnPointerClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                            objects::LevelGrid& grid) override;
  void SelectFerilizer(int id, engine::Ref<engine::Sprite> sprite);

 private:
  void UpdateView(const core::Item& fertilizer);

  engine::Ref<GardenScrollSelectView> view;
  std::vector<engine::Ref<core::Item>> fertilizers;  ///< In the catalogue's order.
  bool isCanAddFertilizer = false;
  int selectFertilizerId = 0;
};

/// Ripens a plot at once, for crystals.
class BoostGardenButton : public SupplyGardenButton {
 public:
  void Init(GardenMenu& gardenMenu, engine::Ref<player::PlayerController> player) override;
  void OnPointerClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                            objects::LevelGrid& grid) override;

 private:
  void UpdateView();
};

/// Removes plots that hold no plants.
class DeleteGardenButton : public AbstractGardenButton {
 public:
  void OnDragClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                         objects::LevelGrid& grid) override {
    OnPointerClickUpdate(gardenMenu, position, grid);
  }
  void OnPointerClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                            objects::LevelGrid& grid) override;

 private:
  engine::Routine RecountWhenGone(engine::Ref<engine::Node> plot, GardenMenu& gardenMenu);
};

/// Harvests a ripe plot, and shows the panel of any other.
class InfoGardenButton : public AbstractGardenButton {
 public:
  void OnDragClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                         objects::LevelGrid& grid) override {
    OnPointerClickUpdate(gardenMenu, position, grid);
  }
  void OnPointerClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                            objects::LevelGrid& grid) override;
};

}  // namespace ui
