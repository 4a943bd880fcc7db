/*
 * Drives a tree through its stages from one stored moment, the time growth began. Age is the
 * clock's time since then, and comparing it with the summed stage times tells which stage is due.
 * Spawning sets or restores that moment, and `Update` then either withers the tree or moves it on.
 * Showing a stage swaps the model and, where the kind has one, the resource roll. Death plays as a
 * routine that holds growth and interaction until it has ended.
 */
#include "game/objects/resources/interactive_tree.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"
#include "game/objects/animations/animation_destruction_object.h"
#include "game/online/content/bundles_manager.h"
#include "game/player/player_controller.h"
#include "game/player/states/pick_up_item_state.h"
#include "game/world/locations/level_manager.h"

namespace objects {
namespace {

using core::EventBus;
using core::TimeTick;
using core::Utility;
using engine::LookRotation;
using engine::Quaternion;
using engine::Ref;
using events::ITimeChangeHandler;

constexpr float kWithersAbove = 0.7f;  ///< Of the zone's mean pollution.
constexpr float kFallSeconds = 1;

// `tip` turns the level direction away from the feller to point down, and with it straight up to
// point away. With the feller at x = 0 and the tree at x = 2, the crown swings from up toward +x.
// Applying it on top of `standing` keeps the turn the model already had.
engine::Routine FallAwayFrom(Ref<engine::Node> model, engine::Vector3 feller) {
  const engine::Vector3 away = engine::Flat(model->Position() - feller);
  const Quaternion tip = LookRotation(-engine::kUp, away) * glm::inverse(LookRotation(away));
  const Quaternion standing = model->Rotation();
  for (float elapsed = 0; elapsed < kFallSeconds; elapsed += engine::DeltaTime()) {
    model->SetRotation(engine::Slerp(standing, tip * standing, elapsed / kFallSeconds));
    co_await engine::NextFrame();
  }
}

}  // namespace

ENGINE_REGISTER(InteractiveTree);

void InteractiveTree::Stage::Describe(engine::Fields<Stage>& fields) {
  fields.Optional("time", &Stage::time);
  fields.Optional("canPickup", &Stage::canPickup);
  fields.Optional("canDurability", &Stage::canDurability);
  fields.Required("model", &Stage::model);
  fields.Optional("deadData", &Stage::deadData);
}

void InteractiveTree::Describe(engine::Fields<InteractiveTree>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Required("stages", &InteractiveTree::stages);
  fields.Optional("currentStageIndex", &InteractiveTree::currentStageIndex);
}

void InteractiveTree::Validate(engine::Problems& problems) const {
  InteractiveGameObject::Validate(problems);
  // This also catches an empty list of stages, where no index fits. `CurrentStage` reads with
  // `at`, so a bad index would throw on first use.
  if (currentStageIndex < 0 || currentStageIndex >= std::ssize(stages)) {
    problems.push_back("currentStageIndex names none of its stages");
  }
}

// Use

bool InteractiveTree::IsCanInteract() const {
  return (CurrentStage().canPickup || CurrentStage().canDurability) && !isAnimation;
}

void InteractiveTree::OnInteractive(Person person) {
  currentPerson = person;
  const Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;

  // Work with a tool goes first: a stage that allows both is never picked up by hand through here.
  if (CurrentStage().canDurability) {
    StartExtraction(*player);
  } else if (CurrentStage().canPickup) {
    player->ChangeState<player::PickUpItemState>(player::PickUpItemTransition(this));
  }
}

void InteractiveTree::OnPersonEnter(Person person) {
  if (AsPlayer(person)) showTimer = true;
  InteractiveGameObject::OnPersonEnter(person);
}

void InteractiveTree::OnPersonExit(Person person) {
  if (AsPlayer(person)) {
    showTimer = false;
    EventBus::RaiseEvent(&ITimeChangeHandler::OnHide, this);
  }
  InteractiveGameObject::OnPersonExit(person);
}

// Its record

void InteractiveTree::Spawn(std::string newGlobalID) {
  // A second call must not get through, as `StartStage` would move the beginning of growth and the
  // tree would lose its age.
  if (isSpawned) return;
  InteractiveGameObject::Spawn(std::move(newGlobalID));
  StartStage(currentStageIndex);
}

void InteractiveTree::Spawn(const core::LocationObject& record) {
  InteractiveGameObject::Spawn(record);
  // A scene's tree has no date before the first visit, and begins in the stage it was given.
  const bool isNew = Utility::ConvertToDateTime(record.TimeSpawn) == engine::DateTime();
  if (isNew) return StartStage(currentStageIndex);

  // The last stage that is over. `Grow` moves on from there.
  int reached = currentStageIndex;
  // With stages of 10, 20 and 30 seconds and an age of 35, the ends are 10, 30 and 60, so index 1
  // is shown and the next `Grow` moves to 2. At an age of 5 none is over and the authored stage
  // stays.
  for (int index = 0; index < std::ssize(stages); ++index) {
    if (Age() >= GetAllTime(index)) reached = index;
  }
  ShowStage(reached);
}

// Growth

void InteractiveTree::Update() {
  if (!isSpawned || isAnimation || !world::LevelManager::IsLoad()) return;
  // Withering is checked before growth and also for a full-grown tree, which `Grow` must not be
  // called for.
  if (MustWither()) {
    Wither();
  } else if (!IsFullGrown()) {
    Grow();
  }
}

// An index of -1 gives 0, which `StartStage` relies on for the first stage.
float InteractiveTree::GetAllTime(int indexStage) const {
  float sum = 0;
  for (int index = 0; index <= indexStage; ++index) sum += stages.at(index).time;
  return sum;
}

float InteractiveTree::Age() const {
  return static_cast<float>((TimeTick::Now() - TimeSpawn()).TotalSeconds());
}

void InteractiveTree::Grow() {
  const float age = Age();
  const float end = GetAllTime(currentStageIndex);
  // One stage at most per call, so a tree that is several stages behind catches up over several
  // frames.
  if (age >= end) {
    NextStage();
  } else if (showTimer) {
    EventBus::RaiseEvent(&ITimeChangeHandler::OnTimeChange, this, age, end);
  }
}

void InteractiveTree::NextStage() {
  ShowStage(currentStageIndex + 1);
  // The last stage has no countdown, and `Update` stops calling `Grow` there, so the timer has to
  // be hidden here.
  if (IsFullGrown()) EventBus::RaiseEvent(&ITimeChangeHandler::OnHide, this);
  UpdateProperties();
}

void InteractiveTree::StartStage(int index) {
  // Dated back by the stages before it, so that age and stage agree. Starting in stage 2 after
  // stages of 10 and 20 seconds, growth began 30 seconds ago and the whole of stage 2 is still
  // ahead.
  timeSpawn = Utility::ConvertToString(TimeTick::Now().AddSeconds(-GetAllTime(index - 1)));
  ShowStage(index);
  UpdateProperties();
}

void InteractiveTree::ShowStage(int index) {
  currentStageIndex = index;
  // All are hidden before one is shown, so two stages may share a model.
  for (const Stage& stage : stages) stage.model->SetActive(false);
  CurrentStage().model->SetActive(true);

  const std::vector<core::Resurces>& rolls = data->GrowResurces();
  // A stage beyond the end of the rolls keeps the resources that the tree already has.
  if (index < std::ssize(rolls)) UpdateResurces(*rolls[index].GetResurces());
}

// Its end

bool InteractiveTree::MustWither() const {
  // A pollution of exactly 0.7 is still borne. Without a source for the reading, the tree does not
  // wither.
  return CurrentStage().deadData && GetPollutionOnZone && GetPollutionOnZone() > kWithersAbove;
}

void InteractiveTree::Wither() {
  engine::Node& self = GetNode();
  // The callback captures nothing of the tree, which may be gone by the time the dead form
  // arrives.
  online::BundlesManager::InstantiateAsync(
      CurrentStage().deadData->AssetReferencePrefab(), self.Position(), self.Rotation(),
      self.Parent(), [](Ref<engine::Node> deadForm) {
        if (const auto object = deadForm->Get<InteractiveObject>()) object->Spawn();
      });
  OnRemoveIntercat();
  Remove();
  self.Destroy();
}

engine::Routine InteractiveTree::IEDead(Person person) {
  // Set before the first wait: it keeps `Update` from changing the stage or withering the tree
  // while its model is moving.
  isAnimation = true;
  const Ref<engine::Node> model = CurrentStage().model;
  // What is picked by hand, or dies without a person, sinks without falling over.
  if (person && !CurrentStage().canPickup) {
    co_await FallAwayFrom(model, person->SceneObject()->Position());
  }
  co_await SinkIntoGround(model);
  OnDespawn();
}

}  // namespace objects
