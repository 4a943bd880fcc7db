/*
 * Applies the tools of the garden row to the plot under a tap or stroke. A supply tool shows its
 * count in Init; a click then finds the plot with PlotAt, changes it, and reads the count from the
 * inventory again. Seeds, water and fertilizer check the player's stock before the plot, so a tap
 * with nothing to give leads to Refuse and a quest offer wherever it lands. Boosting looks for the
 * plot first, since the price depends on it. Removal has the menu count its plots twice, at once
 * and when the node is gone.
 */
#include "game/ui/world_menus/garden/garden_tools.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/routine.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/items/item_manager.h"
#include "game/events/message_handlers.h"
#include "game/events/player_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/building/build_zone_data.h"
#include "game/objects/garden/garden_supplies.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/quests/quests_manager.h"
#include "game/ui/world_menus/garden/garden_menu.h"
#include "game/ui/world_menus/garden/garden_scroll_select_view.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using engine::Vector3;
using events::IMessageUIHandler;
using objects::MiniGardendedObject;
using quests::QuestsManager;

constexpr int kWaterToFind = 4;

const core::ItemsData& Items() { return *core::ItemManager::Items(); }

/// Offers to find what is missing. Taking the offer adds the quest, leaves the garden mode, and
/// then runs `afterLeaving`.
void OfferToFind(std::string_view key, GardenMenu& gardenMenu,
                 const std::function<void()>& addQuest,
                 const std::function<void()>& afterLeaving = {}) {
  // Holds copies of both callbacks, because the panel may run it long after the click handler has
  // returned.
  const std::function<void()> find =
      engine::Guarded(&gardenMenu, [menu = Ref<GardenMenu>(&gardenMenu), addQuest, afterLeaving] {
        addQuest();
        menu->OnClose();
        if (afterLeaving) afterLeaving();
      });
  EventBus::RaiseEvent<IMessageUIHandler>(
      [&](IMessageUIHandler& messages) { messages.ShowMessagePanel(key, find); });
}

/// Whether some plot of the zone has run dry.
bool IsAnyPlotDry(const objects::BuildZone& zone) {
  // The list is not limited to one zone, so the position decides which plots belong here, and dead
  // ones still listed are left out.
  for (const Ref<MiniGardendedObject>& plot :
       objects::InteractiveObject::AllOf<MiniGardendedObject>()) {
    if (!plot->IsDead() && zone.ZoneContains(plot->GetNode().Position()) &&
        !plot->Supplies().HasWater()) {
      return true;
    }
  }
  return false;
}

}  // namespace

ENGINE_REGISTER(SeedGardenButton);
ENGINE_REGISTER(WaterGardenButton);
ENGINE_REGISTER(FertilizerGardenButton);
ENGINE_REGISTER(BoostGardenButton);
ENGINE_REGISTER(DeleteGardenButton);
ENGINE_REGISTER(InfoGardenButton);

// Counters

void SupplyGardenButton::Describe(engine::Fields<SupplyGardenButton>& fields) {
  fields.Base<AbstractGardenButton>();
  fields.Required("count", &SupplyGardenButton::count);
}

// The two arguments are separate because a tool can hold some stock and still be unusable: the
// number shows the stock, the grey shows whether the tool can act.
void SupplyGardenButton::ShowCount(int held, bool isUsable) {
  count->SetText(std::to_string(held));
  icon->SetGreyAmount(isUsable ? 0 : 1);
}

// Seeds

void SeedGardenButton::Describe(engine::Fields<SeedGardenButton>& fields) {
  fields.Base<SupplyGardenButton>();
  fields.Required("view", &SeedGardenButton::view);
}

// Offers the crops of the zone's plot kind and preselects one. Each held crop overwrites the
// choice, so the last one wins: with crops 0 and 2 held out of three, 2 is chosen. With none held
// the choice stays 0 and the icon is left as it was.
void SeedGardenButton::Init(GardenMenu& gardenMenu, Ref<player::PlayerController> player) {
  AbstractGardenButton::Init(gardenMenu, player);
  objectData = gardenMenu.BuildZone().Data()->Garden();
  isCanPlant = false;
  selectSeedId = 0;

  std::vector<GardenScrollSelectView::ActiveSprite> entries;
  // The conditional yields a temporary list, which the reference keeps alive to the end of the
  // method; without plot data the list is empty.
  const auto& recipes = objectData ? objectData->Recips() : std::vector<Ref<core::RecipeData>>();
  for (std::size_t index = 0; index < recipes.size(); ++index) {
    const std::vector<core::FastItem> inputs = recipes[index]->GetResurces();
    if (inputs.empty()) continue;  // A crop grows from its seed, which comes first.
    const Ref<engine::Sprite> sprite = Items().GetItemByID(inputs.front().ID())->Icon();
    const bool isHeld = player->Inventory()->IsContaince(inputs);
    entries.push_back({sprite, isHeld});
    if (isHeld) {
      selectSeedId = static_cast<int>(index);
      icon->SetSprite(sprite);
      isCanPlant = true;
    }
  }
  view->Init(std::move(entries),
             [this](int id, Ref<engine::Sprite> sprite) { SelectSeed(id, sprite); });
  if (const Ref<core::RecipeData> recipe = SelectedRecipe()) UpdateView(*recipe);
}

// Null without plot data, or when the index is past the list, as 0 is for an empty list. Callers
// must check the result.
Ref<core::RecipeData> SeedGardenButton::SelectedRecipe() const {
  if (!objectData) return {};
  const auto& recipes = objectData->Recips();
  return selectSeedId < static_cast<int>(recipes.size()) ? recipes[selectSeedId] : nullptr;
}

// The tool is usable only with the whole input list, but the count is of the first input alone,
// the seed. A recipe whose second input is lacking can thus show 3 seeds in grey.
void SeedGardenButton::UpdateView(const core::RecipeData& recipe) {
  const std::vector<core::FastItem> inputs = recipe.GetResurces();
  isCanPlant = !inputs.empty() && playerController->Inventory()->IsContaince(inputs);
  const int held =
      inputs.empty() ? 0 : playerController->Inventory()->GetCount(inputs.front().ID(), true);
  ShowCount(held, isCanPlant);
}

void SeedGardenButton::SelectSeed(int id, Ref<engine::Sprite> sprite) {
  selectSeedId = id;
  if (const Ref<core::RecipeData> recipe = SelectedRecipe()) UpdateView(*recipe);
  icon->SetSprite(sprite);
}

void SeedGardenButton::OnPointerClickUpdate(GardenMenu& gardenMenu, Vector3 position,
                                            objects::LevelGrid& grid) {
  const Ref<core::RecipeData> recipe = SelectedRecipe();
  if (!recipe) return;
  const std::vector<core::FastItem> inputs = recipe->GetResurces();
  if (inputs.empty() || !playerController->Inventory()->IsContaince(inputs)) {
    return Refuse([&] {
      const std::vector<core::FastItem> seed =
          inputs.empty() ? inputs : std::vector{inputs.front()};
      OfferToFind("NoSeed", gardenMenu, [seed] {
        QuestsManager::AddNewCraftQuest("FindSeed", "FindSeedToCraft", seed, {}, "");
      });
    });
  }
  const Ref<MiniGardendedObject> plot = PlotAt(position, grid);
  if (!plot || plot->MaxCount() <= 0) return;
  // StartGrow is given the player; this tool removes no seeds itself and only reads the stock
  // again afterwards.
  plot->StartGrow(*playerController, recipe);
  UpdateView(*recipe);
}

// Water

int WaterGardenButton::Carried() const {
  // The flag has to match the one given to RemoveItemCount below, so that the stock counted is the
  // stock drawn from.
  return playerController->Inventory()->GetCount(Items().GetItemWater()->ID(), false);
}

void WaterGardenButton::Init(GardenMenu& gardenMenu, Ref<player::PlayerController> player) {
  AbstractGardenButton::Init(gardenMenu, player);
  UpdateView();
}

void WaterGardenButton::UpdateView() { ShowCount(Carried(), Carried() > 0); }

void WaterGardenButton::OnPointerClickUpdate(GardenMenu& gardenMenu, Vector3 position,
                                             objects::LevelGrid& grid) {
  if (Carried() <= 0) {
    return Refuse([&] {
      // Read when the offer is made, not when it is accepted. Without a dry plot the quest is
      // still offered, but the drone is not sent.
      const bool isDry = IsAnyPlotDry(gardenMenu.BuildZone());
      const auto addQuest = [] {
        const core::FastItem water = Items().GetItemWater()->GetFastItem(kWaterToFind);
        QuestsManager::AddNewCraftQuest("FindWater", "FindWaterToGrow", {water}, {}, "");
      };
      // The drone shows the way to water, once the garden mode has let it go.
      const auto guide = [] { EventBus::RaiseEvent(&events::IDronHandler::StartFindWater); };
      OfferToFind("NoWater", gardenMenu, addQuest, isDry ? guide : std::function<void()>());
    });
  }
  const Ref<MiniGardendedObject> plot = PlotAt(position, grid);
  if (!plot) return;
  // A full plot adds 0, so 0 leaves the player; with room, 1 is added and 1 leaves. Removing what
  // was added, not a fixed 1, keeps a stroke over full plots from wasting water.
  const int taken =
      plot->WaterInventory().AddItem(Items().GetItemWater()->GetFastItem(1), true).countAdded;
  playerController->Inventory()->RemoveItemCount(Items().GetItemWater()->ID(), taken, false);
  UpdateView();
}

// Fertilizer

void FertilizerGardenButton::Describe(engine::Fields<FertilizerGardenButton>& fields) {
  fields.Base<SupplyGardenButton>();
  fields.Required("view", &FertilizerGardenButton::view);
}

// Like the seed tool, it chooses the last held kind, but its UpdateView also sets the icon, so
// kind 0 appears in grey when none is held. With no fertilizers in the catalogue the strip is
// empty and no kind is looked up.
void FertilizerGardenButton::Init(GardenMenu& gardenMenu, Ref<player::PlayerController> player) {
  isCanAddFertilizer = false;
  selectFertilizerId = 0;
  AbstractGardenButton::Init(gardenMenu, player);
  fertilizers = Items().GetItemsFertilizer();

  std::vector<GardenScrollSelectView::ActiveSprite> entries;
  for (std::size_t index = 0; index < fertilizers.size(); ++index) {
    const bool isHeld = player->Inventory()->GetCount(fertilizers[index]->ID(), true) > 0;
    entries.push_back({fertilizers[index]->Icon(), isHeld});
    if (isHeld) {
      selectFertilizerId = static_cast<int>(index);
      icon->SetSprite(fertilizers[index]->Icon());
      isCanAddFertilizer = true;
    }
  }
  view->Init(std::move(entries),
             [this](int id, Ref<engine::Sprite> sprite) { SelectFerilizer(id, sprite); });
  if (!fertilizers.empty()) UpdateView(*fertilizers.at(selectFertilizerId));
}

void FertilizerGardenButton::UpdateView(const core::Item& fertilizer) {
  const int held = playerController->Inventory()->GetCount(fertilizer.ID(), true);
  isCanAddFertilizer = held > 0;
  ShowCount(held, held > 0);
  icon->SetSprite(fertilizer.Icon());
}

void FertilizerGardenButton::SelectFerilizer(int id, Ref<engine::Sprite> /*sprite*/) {
  selectFertilizerId = id;
  UpdateView(*fertilizers.at(id));
}

void FertilizerGardenButton::OnPointerClickUpdate(GardenMenu& gardenMenu, Vector3 position,
                                                  objects::LevelGrid& grid) {
  // The chosen index is 0 even when the list is empty, and at() would throw there.
  if (fertilizers.empty()) return;
  const core::Item& fertilizer = *fertilizers.at(selectFertilizerId);
  if (playerController->Inventory()->GetCount(fertilizer.ID(), true) <= 0) {
    return Refuse([&] {
      const core::FastItem wanted = fertilizer.GetFastItem(1);
      OfferToFind("NoFertilizer", gardenMenu, [wanted] {
        QuestsManager::AddNewCraftQuest("FindFertilizer", "FindFertilizerToCraft", {wanted}, {},
                                        "");
      });
    });
  }
  const Ref<MiniGardendedObject> plot = PlotAt(position, grid);
  if (!plot) return;
  const int taken = plot->FertilizerInentory().AddItem(fertilizer.GetFastItem(1), true).countAdded;
  playerController->Inventory()->RemoveItemCount(fertilizer.ID(), taken, true);
  UpdateView(fertilizer);
}

// Boost

void BoostGardenButton::Init(GardenMenu& gardenMenu, Ref<player::PlayerController> player) {
  AbstractGardenButton::Init(gardenMenu, player);
  UpdateView();
}

void BoostGardenButton::UpdateView() {
  const int crystals = playerController->Inventory()->GetCountCrystal();
  ShowCount(crystals, crystals > 0);
}

// With 5 crystals and a price of 8 the shop opens and nothing is spent; with 8 crystals all are
// spent and the plot is boosted. A price of 0 leads to neither. An empty plot is left alone,
// having nothing to ripen.
void BoostGardenButton::OnPointerClickUpdate(GardenMenu& /*gardenMenu*/, Vector3 position,
                                             objects::LevelGrid& grid) {
  const Ref<MiniGardendedObject> plot = PlotAt(position, grid);
  if (!plot || plot->IsEmpty()) return;
  player::PlayerInventory& inventory = *playerController->Inventory();
  const int price = plot->GetPriceBoost();
  if (inventory.GetCountCrystal() < price) {
    Refuse([] { EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop); });
  } else if (price > 0) {
    inventory.RemoveCrystal(price, "BOOST_GARDEN");
    plot->Boost();
  }
  UpdateView();
}

// Removing

void DeleteGardenButton::OnPointerClickUpdate(GardenMenu& gardenMenu, Vector3 position,
                                              objects::LevelGrid& grid) {
  const Ref<MiniGardendedObject> plot = PlotAt(position, grid);
  // Leaving out dead plots matters on a stroke, which can pass over the same plot again before its
  // node is gone.
  if (!plot || !plot->IsEmpty() || plot->IsDead()) return;
  // Started before OnDead, so that the routine already has the node when the plot begins to go.
  StartRoutine(RecountWhenGone(&plot->GetNode(), gardenMenu));
  plot->OnDead({});
  gardenMenu.UpdateView();  // It counts no more, though it takes a moment to go.
}

// Waits frame by frame until the reference turns null, which is how the destroyed node shows, and
// then counts again.
engine::Routine DeleteGardenButton::RecountWhenGone(Ref<engine::Node> plot,
                                                    GardenMenu& gardenMenu) {
  // The menu owns this tool, so it outlives the routine.
  while (plot) co_await engine::NextFrame();
  gardenMenu.UpdateView();
}

// Information

void InfoGardenButton::OnPointerClickUpdate(GardenMenu& gardenMenu, Vector3 position,
                                            objects::LevelGrid& grid) {
  const Ref<MiniGardendedObject> plot = PlotAt(position, grid);
  if (!plot) return;
  // Both tests are needed: a plot that is not growing may be empty, with nothing to harvest.
  if (plot->IsEmpty() || plot->IsGrowing()) return gardenMenu.OnClickGarden(plot);
  Harvest(*plot);
}

}  // namespace ui
