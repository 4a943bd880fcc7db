/*
 * Keeps the objects of a location findable, usable and saved. Two lists are shared by all objects:
 * the created ones, and who stands in whose range. Creation enters the object in the first and
 * hangs a trigger sphere on it, which feeds the second; destruction takes it out of both. A new
 * object gets an id and a record, a saved one is restored from its record, and both paths end in
 * FinishSpawn, before which it cannot be used. Later changes reach the save through
 * UpdateProperties.
 */
#include "game/objects/interactive_object.h"

#include <charconv>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_listener.h"
#include "engine/render/effects/outline.h"
#include "game/core/save/data.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/objects/animations/animation_object.h"
#include "game/objects/grid/build_collider.h"
#include "game/objects/grid/movement_build_object.h"
#include "game/objects/near_lists.h"
#include "game/player/player_controller.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"

namespace objects {
namespace {

using core::Utility;
using engine::Ref;
using session::SaveManager;
using world::LevelManager;

constexpr float kOutlineWidth = 4;

InteractiveObject::List allObjects;
// Pairs of a person and an object in range. RangeListener adds them; its exit, OnRemoveIntercat
// and ClearNearObjects take them out.
NearLists interactivePersons;

core::save::Locations& SavedLocations() { return SaveManager::GetData().Locations(); }

/// The number after `prefix` in a global id; -1 for an id of another form.
int NumberIn(std::string_view globalID, std::string_view prefix) {
  if (!globalID.starts_with(prefix)) return -1;
  // Stays -1 when no digits follow or the number does not fit an int, as std::from_chars then
  // leaves it alone. The parse must also reach the end of the id: with the prefix "TRASH_",
  // "TRASH_4" gives 4 and "TRASH_4b" gives -1.
  int number = -1;
  const char* last = globalID.data() + globalID.size();
  return std::from_chars(globalID.data() + prefix.size(), last, number).ptr == last ? number : -1;
}

}  // namespace

/// On the range sphere's own node, where it hears nothing of the object's other triggers.
class InteractiveObject::RangeListener : public engine::Component, public engine::TriggerListener {
 public:
  explicit RangeListener(Ref<InteractiveObject> object) : object(object) {}

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    const Person person = other.GetComponent<IInteractivePerson>();
    if (!person) return;
    // Entered before the object hears of it, so a hook that asks for NearObjects already finds
    // this one.
    interactivePersons.Add(person, object);
    object->OnPersonEnter(person);
  }

  void OnTriggerExit(engine::Collider& other) override {
    const Person person = other.GetComponent<IInteractivePerson>();
    // An exit may come after the lists have dropped the person, and then nobody is told.
    if (!person || !interactivePersons.Knows(person)) return;
    interactivePersons.Remove(person, object);
    object->OnPersonExit(person);
  }

  Ref<InteractiveObject> object;
};

void InteractiveObject::Describe(engine::Fields<InteractiveObject>& fields) {
  fields.Optional("globalID", &InteractiveObject::globalID);
  fields.Optional("objectKey", &InteractiveObject::objectKey);
  fields.Optional("randiusView", &InteractiveObject::randiusView);
  fields.Optional("randiusViewIsInteract", &InteractiveObject::randiusViewIsInteract);
  fields.Optional("offsetQuestViewPosition", &InteractiveObject::offsetQuestViewPosition);
  fields.Optional("generateNavMeshObstacle", &InteractiveObject::generateNavMeshObstacle);
  fields.Optional("upgradeViewGameObjects", &InteractiveObject::upgradeViewGameObjects);
}

const InteractiveObject::List& InteractiveObject::All() { return allObjects; }

Ref<InteractiveObject> InteractiveObject::Find(std::string_view globalID) {
  for (const Ref<InteractiveObject>& object : allObjects) {
    if (object->globalID == globalID) return object;
  }
  return {};
}

InteractiveObject::List InteractiveObject::NearObjects(Person person) {
  return interactivePersons.ObjectsNear(person);
}

void InteractiveObject::ClearNearObjects(Person person) {
  // NearObjects returns a list of its own, so removing does not disturb the loop.
  for (const auto& object : NearObjects(person)) interactivePersons.Remove(person, object);
}

Ref<player::PlayerController> InteractiveObject::AsPlayer(Person person) {
  return person.As<player::PlayerController>();
}

// Its life

void InteractiveObject::OnCreate() {
  allObjects.push_back(this);
  // The default date stands for never spawned. Both Spawn and Restore look for it and put the
  // present in its place.
  timeSpawn = Utility::ConvertToString({});
  OnUpdateComponents();
  // Comes after OnUpdateComponents, because an override may add the footprint at whose centre the
  // sphere is placed.
  AddRangeSphere();
  animationObject = GetComponent<IAnimationObject>();
  // Raised from the base, so a derived class that calls this first has the rest of its own
  // OnCreate still to run: an InteractiveGameObject does not have its kind's durability as health
  // yet.
  OnSpawnObejct(this);
}

void InteractiveObject::OnUpdateComponents() {
  engine::Node& self = GetNode();
  self.GetOrAdd<engine::Body>()->SetKinematic(true);

  // An override may have outlined another node before calling this, and that choice is kept.
  if (!outline) AddOutline(self);

  const Ref<BuildCollider> footprint = GetBuildCollider();
  // The obstacle takes its shape from the footprint, so without one none is made. One that is
  // already on the node keeps its own shape.
  if (generateNavMeshObstacle && footprint && !self.Get<engine::NavObstacle>()) {
    self.Add<engine::NavObstacle>()->SetCapsule(footprint->LocalCenter(), footprint->Radius(),
                                                footprint->Size().y);
  }
}

void InteractiveObject::AddOutline(engine::Node& shown) {
  outline = shown.GetOrAdd<engine::Outline>();
  outline->SetColor(engine::kWhite);
  outline->SetWidth(kOutlineWidth);
  // Off until OnSelected turns it on.
  outline->SetEnabled(false);
}

void InteractiveObject::AddRangeSphere() {
  const Ref<engine::Node> range = engine::Node::Create("SphereCollider");
  range->SetLayer(engine::kUseRangeLayer);
  // Adopted from the top of the tree, it keeps its size whatever the object's scale.
  range->SetParent(&GetNode());
  range->SetPosition(PointMove());
  sphereCollider = range->Add<engine::SphereCollider>();
  sphereCollider->SetRadius(randiusView);
  sphereCollider->SetTrigger(true);
  range->Add(std::make_unique<RangeListener>(this));
}

engine::Routine InteractiveObject::IEStart() {
  co_await engine::Until(&LevelManager::IsLoad);
  // Registers a scene object that the save did not restore. For a restored one isSpawned is set,
  // and Spawn returns at once.
  if (objectKey == ObjectKey::STATIC_SCENE && !globalID.empty()) Spawn(globalID);
}

void InteractiveObject::OnDestroy() {
  // Off the list first, so listeners of the signals below no longer meet it through All or Find.
  std::erase(allObjects, Ref<InteractiveObject>(this));
  OnRemoveIntercat();
  OnRemoveObejct(this);
  OnRemoveCurrentObejct(this);
}

// Who is near

void InteractiveObject::OnPersonEnter(Person person) {
  if (person) person->OnPersonEnter(this);
}

void InteractiveObject::OnPersonExit(Person person) {
  if (person) person->OnPersonExit(this);
}

void InteractiveObject::UpdateTriggerEnter() {
  const std::vector<Person> persons = interactivePersons.PersonsNear(this);
  if (!persons.empty()) OnPersonEnter(persons.front());
}

void InteractiveObject::OnRemoveIntercat() {
  canInteract = false;
  for (const Person& person : interactivePersons.PersonsNear(this)) {
    // Removed before the person is told, so that NearObjects no longer gives this object when the
    // person reacts. Death, disabling and destruction may come here in turn, and a person already
    // removed is not told again.
    interactivePersons.Remove(person, this);
    OnPersonExit(person);
  }
}

void InteractiveObject::SetActiveSphereCollider(bool value) {
  if (sphereCollider) sphereCollider->GetNode().SetActive(value);
}

// Selection and use

Ref<BuildCollider> InteractiveObject::GetBuildCollider() const {
  return GetComponent<BuildCollider>();
}

engine::Vector3 InteractiveObject::PointMove() const {
  const Ref<BuildCollider> footprint = GetBuildCollider();
  return footprint ? footprint->Center() : GetNode().Position();
}

float InteractiveObject::RandiusInteractive() const {
  const Ref<BuildCollider> footprint = GetBuildCollider();
  // With a footprint radius of 1.2 and a view of 3, the player has to come within 1.2. With
  // randiusViewIsInteract, or without a footprint, 3 is enough.
  return footprint && !randiusViewIsInteract ? footprint->Radius() : randiusView;
}

void InteractiveObject::OnSelected(bool value) {
  if (outline) outline->SetEnabled(value);
}

void InteractiveObject::OnInteractive(Person /*person*/) {}

void InteractiveObject::Interact(Person person) {
  // The kind's own action may destroy it, as picking a bush does.
  const Ref<InteractiveObject> self(this);
  OnInteractive(person);
  // The reference turns empty when the object is destroyed, and then no member may be touched,
  // OnInteracted included. Use by anyone but the player is not reported.
  if (!self || !AsPlayer(person)) return;
  OnInteracted(self);
  quests::QuestsManager::UpdateQuests();
}

// Its identity

std::string InteractiveObject::GlobalIdWithLocation() const {
  return fmt::format("{}_{}", LevelManager::LevelID(), globalID);
}

std::string InteractiveObject::CalculateGlobalID(
    std::span<const Ref<InteractiveObject>> objects) const {
  const std::string prefix = fmt::format("{}_", engine::EnumName(objectKey));
  // Raised by three sources in turn: with TRASH_4 among the objects, TRASH_6 in the save and
  // TRASH_2 in the scene's data, the result is TRASH_7. A family without any id starts at 0, from
  // -1 plus 1.
  int highest = -1;
  for (const Ref<InteractiveObject>& object : objects) {
    if (object) highest = std::max(highest, NumberIn(object->globalID, prefix));
  }
  // A saved object whose template is late, or has failed to load, still owns its id.
  for (const core::LocationObject& record : SavedLocations().ViewObjects(LevelManager::LevelID())) {
    highest = std::max(highest, NumberIn(record.GlobalID, prefix));
  }
  // Nor is the id of one that the scene was made with ever given again once it has gone: quests
  // name those, and a new pile under a cleared one's id would bring the cleared one back.
  if (const Ref<world::LocationData> level = LevelManager::CurrentLevel()) {
    for (const core::LocationObject& record : level->ObjectsOnScene()) {
      highest = std::max(highest, NumberIn(record.GlobalID, prefix));
    }
  }
  // Widened before the addition, which would overflow an int at 2147483647.
  return fmt::format("{}{}", prefix, std::int64_t{highest} + 1);
}

// Its record

void InteractiveObject::Spawn(std::string newGlobalID) {
  // A second run would give the object another id and another record.
  if (isSpawned) return;
  globalID = std::move(newGlobalID);
  if (TimeSpawn() == engine::DateTime())
    timeSpawn = Utility::ConvertToString(core::TimeTick::Now());

  // The id and the time have to be set by now, since the record is built from them.
  // GetLocationObject is virtual, so a derived kind's part goes in too.
  SavedLocations().AddObject(GetLocationObject(), LevelManager::LevelID());
  SaveManager::Save(true, true);
  FinishSpawn();
}

void InteractiveObject::Spawn(const core::LocationObject& record) { Restore(record); }

void InteractiveObject::Restore(const core::AbstractLocationObject& record) {
  globalID = record.GlobalID;
  timeSpawn = record.TimeSpawn;
  levelIndex = record.Level;
  if (objectKey != ObjectKey::STATIC_SCENE) TakePose(record);

  // Year 1 marks a time that was never set, as UpdateTimeSpawn leaves it. The fields above have to
  // be filled first, because UpdateProperties builds the new record from them.
  if (TimeSpawn().Year() == 1) {
    timeSpawn = Utility::ConvertToString(core::TimeTick::Now());
    UpdateProperties();
  }
  UpdateUpgradeGameObjectView(levelIndex);
  FinishSpawn();
}

void InteractiveObject::TakePose(const core::AbstractLocationObject& record) {
  GetNode().SetPosition(record.Position);
  GetNode().SetRotation(engine::Euler(record.Rotation));
}

void InteractiveObject::FinishSpawn() {
  // Comes after the pose has been taken, so that the object goes on the grid where it stands. One
  // without a footprint takes no cells.
  if (const Ref<BuildCollider> footprint = GetBuildCollider()) footprint->AddOnGrid();
  isSpawned = true;
}

void InteractiveObject::UpdateProperties() {
  // It may be hovering over another building. It is stored again when it is set down.
  const Ref<MovementBuildObject> carried = GetNode().GetInParents<MovementBuildObject>();
  // The search goes up the tree, so an object that hangs below a carried building is held back
  // too.
  if (carried && carried->IsMoving()) return;

  // Records are kept by id, so without one the call is logged and nothing is stored.
  if (globalID.empty()) {
    engine::LogError("{} GlobalID == -1", GetNode().Name());
    return;
  }
  SavedLocations().UpdateObject(GetLocationObject(), LevelManager::LevelID());
  SaveManager::Save(true, true);
}

core::LocationObject InteractiveObject::GetLocationObject() const {
  core::LocationObject record;
  FillRecord(record);
  return record;
}

void InteractiveObject::FillRecord(core::AbstractLocationObject& record) const {
  // Stands for no catalogued kind; InteractiveGameObject overwrites it with the ID of its data.
  record.ObjectID = -1;
  record.GlobalID = globalID;
  record.TimeSpawn = timeSpawn;
  record.Position = GetNode().Position();
  // Stored as Euler angles, which TakePose turns back into a rotation.
  record.Rotation = engine::EulerAngles(GetNode().Rotation());
}

void InteractiveObject::Remove() {
  SavedLocations().RemoveObject(globalID, LevelManager::LevelID());
  SaveManager::Save(true, true);
}

engine::DateTime InteractiveObject::TimeSpawn() const { return timeSpawn.Date(); }

void InteractiveObject::UpdateTimeSpawn() {
  // The next Restore finds this date and puts the time of that moment in its place, so a timer
  // then counts from the restore.
  timeSpawn = Utility::ConvertToString({});
  UpdateProperties();
}

// Upgrades and animations

void InteractiveObject::Upgrade(int level) {
  // Setting the same level again neither saves nor updates the quests.
  if (level == levelIndex) return;
  levelIndex = level;
  UpdateProperties();
  quests::QuestsManager::UpdateQuests();
  UpdateUpgradeGameObjectView(levelIndex);
}

void InteractiveObject::UpdateUpgradeGameObjectView(int currentLevel) {
  const int count = static_cast<int>(upgradeViewGameObjects.size());
  // Three models and level 5 give index 2, the last one. Without models the loop below does not
  // run, and the value goes unused.
  const int shown = engine::Clamp(currentLevel, 0, count - 1);
  for (int index = 0; index < count; ++index) {
    upgradeViewGameObjects[index]->SetActive(index == shown);
  }
}

void InteractiveObject::StartAnimation() {
  // Looked up once, in OnCreate. An object without one ignores the animation calls.
  if (animationObject) animationObject->StartAnimation();
}

void InteractiveObject::StartAnimation(float startTime, float time) {
  if (animationObject) animationObject->StartAnimation(startTime, time);
}

void InteractiveObject::StopAnimation() {
  if (animationObject) animationObject->StopAnimation();
}

}  // namespace objects
