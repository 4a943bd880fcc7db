/*
 * Runs a plant's growth off one clock. While it grows, `timeSpawn` lies as far in the past as the
 * plant has grown; while it is paused that stamp is empty and `currentTime` holds the growth.
 * Pause and GrowFrom switch between the two. TakeRoot brings the bed and the recipe's times, so it
 * must come before anything that asks when a stage ends. Update then moves the stages on until the
 * last, which is ripe. Emptying the inventory leads through CountHarvest to Restart or to death.
 */
#include "game/objects/garden/grow_garden_object.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"
#include "game/objects/garden/garden_supplies.h"
#include "game/online/notifications/notification_manager.h"
#include "game/player/player_controller.h"
#include "game/player/states/pick_up_item_state.h"
#include "game/quests/tutorial/tutorial_manager.h"

namespace objects {
namespace {

using core::EventBus;
using core::RecipeData;
using core::TimeTick;
using engine::Ref;
using online::NotificationManager;

constexpr float kSecondsPerCrystal = 30;

bool IsCleanEnough(const std::function<float()>& cleanliness, float needed) {
  // Higher is cleaner: 60 passes where 50 is needed. A plant in no zone has an empty function, and
  // calling that would throw.
  return !cleanliness || cleanliness() >= needed;
}

}  // namespace

ENGINE_REGISTER(GrowGardenObject);

void GrowGardenObject::Stage::Describe(engine::Fields<Stage>& fields) {
  fields.Optional("time", &Stage::time);
  fields.Optional("canPickup", &Stage::canPickup);
  fields.Optional("canDurability", &Stage::canDurability);
  fields.Optional("disableInteractGarden", &Stage::disableInteractGarden);
  fields.Required("model", &Stage::model);
}

void GrowGardenObject::Describe(engine::Fields<GrowGardenObject>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Required("stages", &GrowGardenObject::stages);
  fields.Optional("restartStageIndex", &GrowGardenObject::restartStageIndex);
  fields.Optional("onRipe", &GrowGardenObject::onRipe);
}

Ref<GrowGardenObject> GrowGardenObject::Of(const RecipeData& seed) {
  return seed.Prefab() ? seed.Prefab()->Get<GrowGardenObject>() : nullptr;
}

void GrowGardenObject::Validate(engine::Problems& problems) const {
  InteractiveGameObject::Validate(problems);
  if (restartStageIndex < 0 || restartStageIndex > LastStageIndex()) {
    problems.push_back("restartStageIndex must be one of its stages");
  }
  if (data && data->Tools().empty() && std::ranges::any_of(stages, &Stage::canDurability)) {
    problems.push_back("a stage that takes a tool needs one in the kind's tools");
  }
  // A stage's roll would replace the harvest that the bed has put into the plant.
  if (data && !data->GrowResurces().empty()) problems.push_back("a crop must have no growResurces");
}

// Growing

void GrowGardenObject::Update() {
  if (!gardenBed || IsGrowed()) return;
  if (gardenBed->Supplies().WaterCount() <= 0 || !CheckPollution()) return Pause();

  // Resuming sets the stamp back by the growth so far: 40 seconds grown at 12:00:00 gives
  // 11:59:20. Saving comes after it, so that the record holds the running clock.
  if (IsPaused()) {
    GrowFrom(currentTime);
    UpdateProperties();
  }
  if (GetTimeGrow() <= 0) NextStage();
  // The step above may have ripened the plant and hidden its timer, so ripeness is asked again.
  if (showTimer && !IsGrowed()) {
    EventBus::RaiseEvent(&events::ITimeChangeHandler::OnTimeChange, this, CurrentTime(),
                         StageEnd());
  }
}

float GrowGardenObject::CurrentTime() const {
  if (IsPaused()) return currentTime;
  return static_cast<float>((TimeTick::Now() - TimeSpawn()).TotalSeconds());
}

float GrowGardenObject::StartOf(int stageIndex) const {
  float seconds = 0;
  // With stages of 10, 20 and 30 seconds, StartOf(2) is 30, and StartOf(3), one past the last, is
  // the whole 60.
  for (int index = 0; index < stageIndex; ++index) seconds += stages[index].time;
  return seconds;
}

float GrowGardenObject::StageEnd() const {
  // Fertilizer brings the stage's end nearer and leaves the clock alone: an end at 30 seconds
  // comes at 20 with a multiplier of 1.5. This reads the bed, so it must not be asked of a plant
  // without one.
  return AllCurrentTimeGrow() / gardenBed->Supplies().GetFertilizerMultiplierGrow();
}

void GrowGardenObject::Pause() {
  if (IsPaused()) return;
  // Read before the stamp is cleared; afterwards CurrentTime would only give back the old value.
  currentTime = CurrentTime();
  timeSpawn.Clear();
  UpdateProperties();
  HideTimer();  // It would hang on the screen, as nothing moves it any more.
}

void GrowGardenObject::GrowFrom(float seconds) {
  timeSpawn = core::Utility::ConvertToString(TimeTick::Now().AddSeconds(-seconds));
}

void GrowGardenObject::StartStage(int index) {
  ShowStage(index);
  HideTimer();
}

void GrowGardenObject::NextStage() {
  if (IsGrowed()) return;
  ShowStage(currentStageIndex + 1);
  if (!IsGrowed()) return;
  HideTimer();
  onRipe();
}

void GrowGardenObject::ShowStage(int index) {
  currentStageIndex = index;
  // All models go off before one goes on, so stages may share a model.
  for (const Stage& stage : stages) stage.model->SetActive(false);
  CurrentStage().model->SetActive(true);
  if (index < std::ssize(data->GrowResurces())) {
    UpdateResurces(*data->GrowResurces()[index].GetResurces());
  }
}

void GrowGardenObject::HideTimer() {
  EventBus::RaiseEvent(&events::ITimeChangeHandler::OnHide, this);
}

int GrowGardenObject::GetBoostPrice() const {
  if (IsGrowed() || !gardenBed) return 0;
  // Begun crystals count whole: 61 seconds are 2.03 times 30 and cost 3. A stage that is already
  // over leaves a negative time and costs 0.
  return std::max(engine::ToInt(std::ceil(GetTimeGrow() / kSecondsPerCrystal)), 0);
}

void GrowGardenObject::Boost() {
  // The clock moves along with the stage, since a load works the stage out from the growth.
  // Showing the last stage alone would not outlast the next load.
  currentTime = AllTimeGrow();
  GrowFrom(currentTime);
  StartStage(LastStageIndex());
  UpdateProperties();
  NotificationManager::RemoveNotification(GlobalIdWithLocation());
  onRipe();
}

bool GrowGardenObject::CheckPollution() const {
  return CheckPollutionAir() && CheckPollutionGround() && CheckPollutionWater();
}

bool GrowGardenObject::CheckPollutionAir() const {
  return IsCleanEnough(GetPollutionAirOnZone, data->MinPollutionAirForGrow());
}

bool GrowGardenObject::CheckPollutionWater() const {
  return IsCleanEnough(GetPollutionWaterOnZone, data->MinPollutionWaterForGrow());
}

bool GrowGardenObject::CheckPollutionGround() const {
  return IsCleanEnough(GetPollutionGroundOnZone, data->MinPollutionGroundForGrow());
}

// The harvest

bool GrowGardenObject::IsCanInteract() const {
  return CurrentStage().canPickup || CurrentStage().canDurability;
}

void GrowGardenObject::OnInteractive(Person person) {
  // Kept for CountHarvest, which may run later from a slot change and hands this person to OnDead.
  currentPerson = person;
  const Ref<player::PlayerController> player = AsPlayer(person);
  if (!player || !IsCanInteract()) return;

  if (CurrentStage().canDurability) {
    StartExtraction(*player);
  } else if (GetInventory().IsEmpty()) {
    CountHarvest();
  } else {
    player->ChangeState<player::PickUpItemState>(player::PickUpItemTransition(this));
  }
}

void GrowGardenObject::OnPersonEnter(Person person) {
  if (AsPlayer(person)) showTimer = true;
  InteractiveGameObject::OnPersonEnter(person);
}

void GrowGardenObject::OnPersonExit(Person person) {
  if (AsPlayer(person)) {
    showTimer = false;
    HideTimer();
  }
  InteractiveGameObject::OnPersonExit(person);
}

void GrowGardenObject::AddHarvest(const RecipeData& recipeData) {
  GetInventory().AddItem(recipeData.Result().GetItem()->GetFastItem(recipeData.Harvest()), true);
}

void GrowGardenObject::CountHarvest() {
  // This also runs when only a part is taken or the next harvest is put in; just an empty
  // inventory uses up a harvest.
  if (!GetInventory().IsEmpty()) return UpdateProperties();

  // From 3 it goes to 2 and the plant grows again; from 1, or from 0, it comes to 0 and the plant
  // dies.
  productivity = std::max(productivity, 1) - 1;
  if (gardenBed && recipe && productivity > 0) {
    AddHarvest(*recipe);
    return Restart();
  }
  if (gardenBed) gardenBed->RemoveGrow(this);
  OnDead(currentPerson);
}

void GrowGardenObject::Restart() {
  // With stages of 10, 20 and 30 seconds and a restart at index 1, it goes on with 10 seconds
  // grown.
  GrowFrom(StartOf(restartStageIndex));
  StartStage(restartStageIndex);
  UpdateProperties();
}

// Its bed and its record

void GrowGardenObject::TakeRoot(Ref<IPlantBed> bed, const RecipeData& recipeData) {
  gardenBed = bed;
  recipe = &recipeData;
  const bool isTutorial = quests::TutorialManager::IsNeedBoostGrow(recipeData.Result().item->ID());
  const std::vector<float>& times = recipeData.TimesGrow(isTutorial);
  // The last stage keeps the time from its own description. `at` throws when the recipe has fewer
  // times than there are stages before the last.
  for (int index = 0; index < LastStageIndex(); ++index) {
    stages[index].time = times.at(index);
  }
}

void GrowGardenObject::Spawn(Ref<IPlantBed> bed, const RecipeData& recipeData) {
  Spawn(CalculateGlobalID());
  productivity = recipeData.Productivity();
  AddHarvest(recipeData);
  // The stage times must be in before the reminder below, which is due at the start of the last
  // stage. It leaves fertilizer out.
  TakeRoot(bed, recipeData);

  const Ref<core::Item> crop = recipeData.Result().GetItem();
  NotificationManager::CreateNotification(
      GlobalIdWithLocation(), engine::Translate("Notification", "GrowTitle", crop->NameItem()),
      engine::Translate("Notification", "GrowText", crop->NameItem()),
      TimeTick::Now().AddSeconds(StartOf(LastStageIndex())));
  StartStage(0);
  quests::TutorialManager::SetNeedBoostGrow(crop->ID());
}

void GrowGardenObject::Spawn(Ref<IPlantBed> bed, const RecipeData& recipeData, float growTime) {
  // Asked before GrowFrom, which fills the stamp and so ends the pause.
  const bool wasPaused = IsPaused();
  TakeRoot(bed, recipeData);
  GrowFrom(growTime);

  // It begins in the last stage that is over. `Update` takes it on from there, if it may grow.
  int index = 0;
  while (index < LastStageIndex() && StartOf(index + 2) <= growTime) ++index;
  // With stages of 10, 20 and 5 seconds, 32 seconds grown give index 1, whose end was at 30; the
  // next step then ripens it and raises onRipe. From 35 on it starts in the last stage, and onRipe
  // stays quiet.
  StartStage(index);
  while (wasPaused && !IsGrowed() && GetTimeGrow() <= 0) NextStage();
  // Its record still says where it stood; from now on its clock tells, also while the game is
  // closed.
  UpdateProperties();
}

void GrowGardenObject::Spawn(std::string newGlobalID) {
  globalID = std::move(newGlobalID);
  StampNow();
}

void GrowGardenObject::Spawn(const core::LocationObject& record) {
  productivity = record.Productivity;
  currentTime = record.CurrentTime;
  if (!record.TimeSpawn.empty()) return InteractiveGameObject::Spawn(record);

  // It was paused. The base would take the missing time for damage, and start it anew.
  core::LocationObject stamped = record;
  stamped.TimeSpawn = core::Utility::ConvertToString(TimeTick::Now());
  InteractiveGameObject::Spawn(stamped);
  // Empty again, so it counts as paused and CurrentTime gives the recorded growth until a bed
  // seats it.
  timeSpawn.Clear();
}

core::LocationObject GrowGardenObject::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::GrowGarden;
  record.Level = 0;
  record.Productivity = productivity;
  record.CurrentTime = currentTime;
  return record;
}

void GrowGardenObject::Uproot() {
  // The bed goes first: a slot change during Remove then cannot start another harvest.
  gardenBed = {};
  Remove();
  NotificationManager::RemoveNotification(GlobalIdWithLocation());
}

}  // namespace objects
