/*
 * Gives a catalogued object its use, its wear and its single death. The kind's data decides which
 * state a use puts the player in. Hits lower the health, and changes to the items come back
 * through OnUpdateInvenory, which stores the record or, once nothing is left, ends the object.
 * Both ways meet in OnDead, where isDead lets only the first call through. Outside Validate and
 * OnCreate, data is used unchecked, so it has to be set.
 */
#include "game/objects/interactive_game_object.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/physics/collider.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/objects/animations/animation_destruction_object.h"
#include "game/objects/grid/movement_build_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/states/inventory_interact_state.h"
#include "game/player/states/object_extraction_state.h"
#include "game/player/states/pick_up_item_state.h"
#include "game/quests/quests_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"

namespace objects {
namespace {

using core::EventBus;
using engine::Ref;
using quests::QuestsManager;
using quests::TutorialManager;

constexpr double kHitSeconds = 1;

}  // namespace

ENGINE_REGISTER(InteractiveGameObject);
ENGINE_REGISTER(InteractiveAnyObject);

void InteractiveGameObject::Describe(engine::Fields<InteractiveGameObject>& fields) {
  fields.Base<InteractiveInventoryObject>();
  fields.Optional("data", &InteractiveGameObject::data);
  fields.Optional("uiBarOffset", &InteractiveGameObject::uiBarOffset);
  fields.Optional("onHit", &InteractiveGameObject::onHit);
  fields.Optional("onDeath", &InteractiveGameObject::onDeath);
}

void InteractiveGameObject::Validate(engine::Problems& problems) const {
  // Returns at once, because the next check reads data.
  if (!data) return problems.push_back("it needs its kind, in \"data\"");
  const bool affectsZone = data->Pollution() != 0 || data->IsDirtObject();
  if (affectsZone && !GetNode().GetInChildren<engine::Collider>()) {
    problems.push_back("without a collider, its zone does not notice it");
  }
}

void InteractiveGameObject::OnCreate() {
  InteractiveInventoryObject::OnCreate();
  if (data) health = static_cast<float>(data->Durability());
  movementBuild = GetComponent<MovementBuildObject>();
  if (movementBuild) {
    movementBuild->OnFinishMovement.Add(this, &InteractiveGameObject::OnFinishMovement);
  }
}

engine::Routine InteractiveGameObject::IEStart() {
  // Waits for the level, then rolls the kind's resources only for an object that holds nothing.
  // Items that came from a record are kept.
  co_await InteractiveObject::IEStart();
  // Refilling one that has died meanwhile would bring its record back.
  if (GetInventory().IsEmpty() && !isDead) UpdateResurces(*data->Resources().GetResurces());
}

engine::Vector3 InteractiveGameObject::PositionWithOffset() const {
  return GetNode().Position() + engine::kUp * uiBarOffset;
}

std::string InteractiveGameObject::BuildName() const { return data->NameKeyBuild(); }

Ref<engine::Sprite> InteractiveGameObject::InteractiveSprite() const { return data->ActionIcon(); }

// Use

void InteractiveGameObject::OnPersonSelect(Person person, bool value) {
  if (!AsPlayer(person)) return;
  if (!value) {
    HideHints();
  } else if (data->UseDurability()) {
    TutorialManager::ShowDestroyIntercat(globalID);
    TutorialManager::ShowObjetPressIntercat(&GetNode(), globalID);
  } else {
    TutorialManager::ShowObjetClickIntercat(&GetNode(), globalID);
  }
}

// Hides both, as the caller does not say which of the two was shown.
void InteractiveGameObject::HideHints() {
  TutorialManager::HideObjetClickIntercat(&GetNode());
  TutorialManager::HideObjetPressIntercat(&GetNode());
}

void InteractiveGameObject::OnInteractive(Person person) {
  // Noted for anyone, before the player check, because OnUpdateInvenory is given no person and
  // passes this one to OnDead.
  currentPerson = person;
  const Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;

  // The first that applies wins: a kind with durability is worked with a tool even if it could
  // also be picked up. With none of the three, nothing happens.
  if (data->UseDurability()) {
    StartExtraction(*player);
  } else if (data->ShowMiniInventory()) {
    player->ChangeState<player::InventoryInteractState>(player::InventoryInteractTransition(this));
  } else if (data->PickUpResurces()) {
    player->ChangeState<player::PickUpItemState>(player::PickUpItemTransition(this));
  }
}

void InteractiveGameObject::StartExtraction(player::PlayerController& player) {
  // Tools are tried in the kind's order, and the first that the player has equipped is used. The
  // kind needs at least one, because the message below names the first.
  for (const Ref<core::Item>& tool : data->Tools()) {
    if (const Ref<core::Slot> slot = player.Inventory()->EquipmentInvenory()->GetSlot(tool)) {
      player.ChangeState<player::ObjectExtractionState>(
          player::ObjectExtractionTransition(this, slot));
      return;
    }
  }
  EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessage,
                       engine::Translate("UI", "MissingTool", data->Tools().at(0)->NameItem()));
}

void InteractiveGameObject::OnUse(Person person) {
  const Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;

  bool isAllAdded = true;
  for (core::FastItem stack : GetInventory().GetFastItems()) {
    if (stack.ID() == core::kNoItem) continue;
    // Cut down to what fitted, so that exactly this much is removed below: of 10 held with room
    // for 6, the count becomes 6 and 4 stay here.
    stack.SetCount(player->Inventory()->AddItem(stack).countAdded);
    EventBus::RaiseEvent<events::IAddItemUIHundler>(
        [&](auto& handler) { handler.OnPickUpItem(PositionWithOffset(), stack); });
    // Taking out the last item can reach OnDead through OnUpdateInvenory while this loop is still
    // running.
    GetInventory().RemoveItemCount(stack.ID(), stack.Count());
    if (stack.Count() == 0) isAllAdded = false;
  }
  if (!isAllAdded)
    EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessage, "NoInventorySpace");
}

void InteractiveGameObject::OnUpdateInvenory(core::Slot& /*slot*/) {
  if (GetInventory().IsEmpty()) {
    OnDead(currentPerson);
  } else if (!isDead) {
    // Not done once it is dead, since OnDead has removed the record.
    UpdateProperties();
  }
}

// Damage and death

void InteractiveGameObject::OnDamage(Person person, float value) {
  StartRoutine(TakeHit(person, value));
}

engine::Routine InteractiveGameObject::TakeHit(Person person, float value) {
  health -= value;
  onHit();
  // Decided before the wait, so a hit goes by its own result and not by hits that land during that
  // second. Several may count as the last; OnDead lets one through.
  const bool isLastHit = health <= 0;
  if (AsPlayer(person) && health >= 0) {
    // The sum is the health before the hit: with durability 5, a hit of 1 on a health of 3 reports
    // 3, 2 and 5.
    EventBus::RaiseEvent(&events::IHealthChangeHundler::OnHealthChange, PositionWithOffset(),
                         health + value, health, static_cast<float>(data->Durability()));
  }
  co_await engine::Seconds(kHitSeconds);
  if (!isLastHit) co_return;
  // Handing over everything may already end the object through OnUpdateInvenory. The OnDead after
  // it covers items that did not fit, and a person other than the player, for whom OnUse does
  // nothing.
  OnUse(person);
  OnDead(person);
}

void InteractiveGameObject::OnDead(Person person) {
  if (isDead) return;
  // Set before anything is raised, so a call that comes back here in the meantime ends at the
  // check above.
  isDead = true;
  onDeath();
  if (animationObject) {
    animationObject->OnDestoyed(engine::Guarded(this, [this] { OnDespawn(); }));
  } else {
    StartRoutine(IEDead(person));
  }

  AffectZone();
  EventBus::RaiseEvent(&events::ITimeChangeHandler::OnHide, this);
  OnRemoveIntercat();
  Remove();
  QuestsManager::UpdateQuests();

  if (!AsPlayer(person)) return;
  TutorialManager::HideDestroyIntercat(globalID);
  HideHints();
}

void InteractiveGameObject::AffectZone() const {
  // Empty until a zone has set it, and calling an empty std::function throws.
  if (!OnUpdatePollution) return;
  OnUpdatePollution(data->PollutionGround(), data->PollutionWater(), data->PollutionAir());
}

engine::Routine InteractiveGameObject::IEDead(Person /*person*/) {
  co_await SinkIntoGround(&GetNode());
  OnDespawn();
}

void InteractiveGameObject::OnDespawn() {
  QuestsManager::UpdateQuests();
  GetNode().Destroy();
}

// Its record

void InteractiveGameObject::StampNow() {
  timeSpawn = core::Utility::ConvertToString(core::TimeTick::Now());
  UpdateProperties();
}

void InteractiveGameObject::Upgrade() {
  // At the kind's top level the sum goes one too far and is clamped back: with a maximum of 2,
  // level 2 gives 3 and then 2. The record is stored all the same.
  levelIndex = engine::Clamp(engine::SaturatedSum(levelIndex, 1), 0, data->GetMaxUpgrade());
  UpdateProperties();
  QuestsManager::UpdateQuests();
}

void InteractiveGameObject::Spawn(const core::LocationObject& record) {
  TakePose(record);
  // The items go in before Restore, which may store the record and would otherwise store it
  // without them. They go in silently because the id is taken from the record only in Restore.
  AddItemsSilently(record.Inventory);
  Restore(record);
}

core::LocationObject InteractiveGameObject::GetLocationObject() const {
  core::LocationObject record = InteractiveObject::GetLocationObject();
  // Replaces the -1 that the base wrote.
  record.ObjectID = data->ID();
  record.Inventory = GetInventory().GetFastItems();
  record.Level = levelIndex;
  return record;
}

}  // namespace objects
