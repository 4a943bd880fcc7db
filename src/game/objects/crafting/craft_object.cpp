/*
 * Runs a crafting station: payment, ticking, markers, and handing over the goods. StartCraft pays
 * for and starts a job, Update ticks it once a second, and the frame after its last unit ends the
 * crafting and shows the ready marker. Goods wait in the station's inventory until the player
 * takes them. Recipes without a duration fill that inventory at once, but their goods are given
 * out batch by batch as the player works. A saved job is resumed by Spawn, which needs fuel and
 * goods in place before the time away can be settled.
 */
#include "game/objects/crafting/craft_object.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/core/time/time_tick.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/events/target.h"
#include "game/online/notifications/notification_manager.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/states/craft_state.h"
#include "game/player/states/pick_up_item_state.h"
#include "game/quests/tutorial/tutorial_manager.h"

namespace objects {
namespace {

using core::EventBus;
using engine::Ref;
using events::ITargetUIHandler;
using player::PlayerController;

constexpr float kTickSeconds = 1;
constexpr float kSecondsPerCrystal = 30;
constexpr int kIdleBoostPrice = 10;

// Needs a job with a known recipe, as the icon is that of its result.
events::Target MarkerOf(CraftObject& station) {
  return {.ID = station.GlobalID(),
          .Icon = station.GetCraft()->GetRecipeData()->Result().GetItem()->Icon(),
          .Transform = &station.GetNode(),
          .Offset = engine::kUp};
}

void SayNoRoom() {
  EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessage, "NoInventorySpace");
}

}  // namespace

ENGINE_REGISTER(CraftObject);

void CraftObject::Describe(engine::Fields<CraftObject>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Optional("visualCraftig", &CraftObject::visualCraftig);
}

void CraftObject::OnCreate() {
  InteractiveGameObject::OnCreate();
  SetVisual(false);
  // Kinds that need no fuel keep a null fuel inventory, and the code below takes that to mean that
  // fuel does not matter.
  if (!data->UseFuel()) return;
  fuelInventory = std::make_unique<core::SelectedCountSlotInventory>(data->MaxCountSlots(),
                                                                     data->MaxCountInSlot());
}

engine::Routine CraftObject::IEStart() {
  co_await InteractiveGameObject::IEStart();
  if (!fuelInventory) co_return;
  // Attached after the base has started, so earlier changes to the slots do not reach
  // OnFuelChange.
  fuelInventory->OnUpdateItem.Add(this, &CraftObject::OnFuelChange);
  fuelInventory->OnRemoveItem.Add(this, &CraftObject::OnFuelChange);
}

// The job

void CraftObject::StartCraft(PlayerController& player, const core::RecipeData& recipe, int count) {
  player.Inventory()->Pay(recipe.GetResurces(count));
  isCrafting = true;
  StartJob(recipe, count);
  // A tick of no length stamps the job for later catch-ups. For a recipe without a duration it
  // already makes all the goods.
  TickJob(0);
  UpdateCraftView(false);
}

void CraftObject::Update() {
  if (!isSpawned || !IsCrafting()) return;
  // Tested before ticking, so this branch runs once for each job: clearing isCrafting keeps later
  // frames out.
  if (craft->IsFinish()) {
    isCrafting = false;
    SetVisual(false);
    ShowReadyMarker();
    return;
  }
  // Frame time is gathered up to a full second. With frames of 0.4 seconds the third one ticks,
  // and the count starts again from 0.
  timeUpdate += engine::DeltaTime();
  if (timeUpdate < kTickSeconds) return;
  timeUpdate = 0;
  TickJob(kTickSeconds);
}

int CraftObject::BoostPrice() const {
  if (!IsRunning()) return kIdleBoostPrice;
  // One crystal for each 30 seconds begun: 95 seconds left cost 4. The lower bound matters when
  // the craft time has passed the job's duration and the time left is negative.
  return std::max(0, engine::CeilToInt(craft->TimeLeft() / kSecondsPerCrystal));
}

// BoostJob only marks the job. The goods come with the next full tick, which this extra Update
// reaches only if enough frame time has gathered.
void CraftObject::Boost() {
  if (craft) BoostJob();
  Update();
}

void CraftObject::OnFuelChange(core::Slot& /*slot*/) {
  UpdateProperties();
  // The fuel is now measured against the time left, not against the whole job.
  if (IsRunning()) RemindOfFuel(craft->TimeLeft());
}

void CraftObject::RemindOfFuel(float seconds) const {
  if (!fuelInventory) return;
  const float fuelLeft = fuel.GetAllTime(*fuelInventory);
  // Fuel that lasts to the end needs no reminder. With fuel for 120 seconds and 300 to go, it is
  // set for 120 seconds from now.
  if (fuelLeft >= seconds) return;
  online::NotificationManager::CreateNotification(
      GlobalIdWithLocation(), engine::Translate("Notification", "FuelEmptyTitle"),
      engine::Translate("Notification", "FuelEmptyText", data->NameBuild()),
      core::TimeTick::Now().AddSeconds(fuelLeft));
}

// Use

bool CraftObject::HasFinishedGoods() const {
  return craft && craft->IsFinish() && !GetInventory().IsEmpty();
}

// The goods of a recipe without a duration are already in the inventory, but the player still has
// to work for them.
bool CraftObject::AwaitsHandWork() const {
  return HasFinishedGoods() && craft->GetRecipeData()->Time() <= 0;
}

Ref<engine::Sprite> CraftObject::InteractiveSprite() const {
  return craft ? data->ActionPickupHand() : data->ActionIcon();
}

void CraftObject::OnPersonSelect(Person person, bool value) {
  if (value && AsPlayer(person) && AwaitsHandWork()) {
    quests::TutorialManager::ShowObjetPressIntercat(&GetNode(), globalID);
  } else {
    InteractiveGameObject::OnPersonSelect(person, value);
  }
}

void CraftObject::OnInteractive(Person person) {
  const Ref<PlayerController> player = AsPlayer(person);
  if (!player) return;

  // Must be tested first, since goods that await hand work also count as finished goods. A job
  // that is still running falls through to the menu.
  if (AwaitsHandWork()) {
    player->ChangeState<player::CraftState>(player::CraftStateTransition(this));
  } else if (HasFinishedGoods()) {
    player->ChangeState<player::PickUpItemState>(player::PickUpItemTransition(this));
  } else {
    EventBus::RaiseEvent(&events::ICraftUIHandler::ShowCraft, player, this,
                         player->Data()->PositionCameraFoundation(),
                         player->Data()->PositionCameraPlayer());
  }
}

void CraftObject::OnUse(Person person) {
  const Ref<PlayerController> player = AsPlayer(person);
  if (player && AwaitsHandWork()) {
    HandOverBatch(*player);
  } else {
    InteractiveGameObject::OnUse(person);
  }
}

// Moves one unit's yield, limited by the stock and then by the player's room. With a yield of 5, a
// stock of 3 and room for 2, 2 are moved and 1 stays.
void CraftObject::HandOverBatch(PlayerController& player) {
  core::FastItem batch = craft->GetRecipeData()->Result().GetFastItem();
  batch.SetCount(std::min(batch.Count(), GetInventory().GetCount(batch.ID())));
  batch.SetCount(player.Inventory()->AddItem(batch).countAdded);
  if (batch.Count() == 0) {
    SayNoRoom();
  } else {
    // Removes exactly what the player received. Any other number would lose or duplicate items.
    GetInventory().RemoveItemCount(batch.ID(), batch.Count());
    PopUp(batch);
  }
  // Refreshes the count on the marker, or hides it when nothing is left.
  ShowReadyMarker();
}

void CraftObject::Take(PlayerController& player) {
  if (GetInventory().IsEmpty()) return;
  // All or nothing, unlike the batches of hand work: if the goods do not all fit, none are moved.
  if (!player.Inventory()->CanAddItems(GetInventory())) return SayNoRoom();

  // Comes before the transfer, while the station still holds the items that are to be shown.
  EventBus::RaiseEvent<events::IAddItemUIHundler>([this](auto& handler) {
    handler.OnPickUpItem(PositionWithOffset(), GetInventory().GetFastItems());
  });
  player.Inventory()->AddItems(GetInventory());
}

void CraftObject::OnUpdateInvenory(core::Slot& /*slot*/) {
  // An empty inventory is normal while a job runs, and the marker then shows its progress, so it
  // has to stay.
  if (GetInventory().IsEmpty() && !IsRunning()) HideMarker();
  UpdateProperties();
}

// What it shows

void CraftObject::UpdateCraftView(bool isStalled) {
  events::Target marker = MarkerOf(*this);
  marker.Time = craft->CurrentCraftTime();
  marker.MaxTime = craft->MaxTime();
  // The total of the job, not what is ready so far. ShowReadyMarker shows the stock instead.
  marker.Count = craft->MaxCount();
  marker.IsError = isStalled;
  EventBus::RaiseEvent(&ITargetUIHandler::ShowTarget, marker);
  SetVisual(!isStalled);
}

void CraftObject::ShowReadyMarker() {
  events::Target marker = MarkerOf(*this);
  marker.Count = GetInventory().GetCount(craft->GetRecipeData()->Result().GetItem()->ID());
  if (marker.Count == 0) return HideMarker();
  EventBus::RaiseEvent(&ITargetUIHandler::ShowTarget, marker);
}

// Uses only the station's identifier and node, so it also works when there is no job, where
// MarkerOf could not be called.
void CraftObject::HideMarker() const {
  EventBus::RaiseEvent(&ITargetUIHandler::HideTarget,
                       events::Target{.ID = globalID, .Transform = &GetNode()});
}

void CraftObject::PopUp(const core::FastItem& stack) const {
  EventBus::RaiseEvent<events::IAddItemUIHundler>(
      [&](auto& handler) { handler.OnPickUpItem(PositionWithOffset(), stack); });
}

void CraftObject::SetVisual(bool value) const {
  if (visualCraftig) visualCraftig->SetActive(value);
}

// Its record

void CraftObject::Spawn(const core::LocationObject& record) {
  // The base stores the record at once when it lacks its spawn time, and then nothing of it may
  // be missing. The job catches up once the goods are in.
  fuel = record.Fuel;
  UpdateFuelInventory(record.FuelInventory);
  // Held only while the base spawns, so that GetLocationObject can write the job back if the
  // record is stored there.
  craft = record.Craft;
  InteractiveGameObject::Spawn(record);
  // Cleared because UpdateCraft returns without touching it when there is nothing to resume, and a
  // leftover job would count as a present one.
  craft.reset();
  UpdateCraft(record.Craft);
}

void CraftObject::UpdateFuelInventory(const std::vector<core::FastItem>& fastItems) {
  if (!fuelInventory) return;
  // Cleared first, so that spawning again replaces the fuel instead of adding to it.
  fuelInventory->Clear();
  fuelInventory->AddItems(fastItems);
}

void CraftObject::UpdateCraft(const core::Craft& saved) {
  // A finished job still matters while its goods lie here, as they are handed out by its recipe.
  if (saved.IsFinish() && GetInventory().IsEmpty()) return;
  // Everything after this reads the recipe, so a job whose recipe has left the catalogue is
  // dropped.
  if (!saved.GetRecipeData()) return;
  // Set for a finished job too: the next Update then clears it and shows the ready marker.
  isCrafting = true;
  craft = saved;
  CatchUpJob();
  UpdateCraftView(false);
}

core::LocationObject CraftObject::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::Craft;
  record.Fuel = fuel;
  if (fuelInventory) record.FuelInventory = fuelInventory->GetFastItems();
  // Without a job the record keeps its default one, which counts as finished and is ignored on
  // loading if there are no goods.
  if (craft) record.Craft = *craft;
  return record;
}

void CraftObject::Remove() {
  HideMarker();
  InteractiveGameObject::Remove();
}

}  // namespace objects
