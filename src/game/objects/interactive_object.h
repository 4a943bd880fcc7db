#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/base/values/date_time.h"
#include "engine/scene/component.h"
#include "game/core/time/date_stamp.h"
#include "game/objects/interactive_person.h"

namespace engine {
class Outline;
class SphereCollider;
class Sprite;
}  // namespace engine

namespace core {
struct AbstractLocationObject;
struct LocationObject;
}  // namespace core

namespace player {
class PlayerController;
}

namespace objects {

class BuildCollider;
class IAnimationObject;
class InsideRoom;

/// The family of an object. Its name begins the object's global id, as in "TRASH_4".
enum class ObjectKey {
  NONE = 0,
  BUILD_PLAYER = 1,
  STATIC_SCENE = 2,  ///< Keeps its authored pose, and registers itself if the save lacks it.
  TRIGGER = 3,
  NPC = 4,
  TRASH = 5,
  LOOT_BOX = 6,
  GROW = 7,
  STATIC_DESTRUCTION = 8,
};

/// The base of everything in a location that can be used: it notices who is near, can be selected,
/// and has a record in the save. It is of no use until one of the `Spawn`s has run.
///
/// An override of a hook calls the one here. A kind that overrides one `Spawn` or `Upgrade` keeps
/// the others in sight with `using`.
class InteractiveObject : public engine::Component {
 public:
  using List = std::vector<engine::Ref<InteractiveObject>>;
  using Event = engine::Signal<engine::Ref<InteractiveObject>>;

  static void Describe(engine::Fields<InteractiveObject>& fields);

  /// Every created object, oldest first. Copy it for a loop that may create one.
  static const List& All();
  /// Those of them that are a `T`.
  template <class T>
  static std::vector<engine::Ref<T>> AllOf() {
    std::vector<engine::Ref<T>> found;
    for (const engine::Ref<InteractiveObject>& object : All()) {
      if (const engine::Ref<T> fitting = object.As<T>()) found.push_back(fitting);
    }
    return found;
  }
  /// The oldest with that global id, if any.
  static engine::Ref<InteractiveObject> Find(std::string_view globalID);
  /// The objects within whose range the person stands.
  static List NearObjects(Person person);
  /// Empties that list without telling anyone, as after a teleport.
  static void ClearNearObjects(Person person);

  static inline Event OnSpawnObejct;   ///< Any object has been created,
  static inline Event OnRemoveObejct;  ///< or destroyed.
  Event OnRemoveCurrentObejct;         ///< This one has been destroyed.
  Event OnInteracted;                  ///< The player has used it, by `Interact`.

  // Set by the zone that one of its colliders has entered last, and empty until then.
  using PollutionChange = std::function<void(float ground, float water, float air)>;
  PollutionChange OnUpdatePollution;
  PollutionChange OnUpdatePollutionFirst;     ///< For catching up while the level is restored.
  std::function<float()> GetPollutionOnZone;  ///< From 0 for clean to 1.
  std::function<float()> GetPollutionGroundOnZone;  ///< These three: how clean, in percent.
  std::function<float()> GetPollutionWaterOnZone;
  std::function<float()> GetPollutionAirOnZone;

  // Selection and use

  /// Where the player walks to.
  virtual engine::Vector3 PointMove() const;
  /// How near to that point the player has to be.
  float RandiusInteractive() const;
  /// Within this distance it can be selected.
  float RandiusView() const { return randiusView; }
  virtual bool IsCanInteract() const { return canInteract && canPlayerInteract && isSpawned; }
  virtual void SetCanInteract(bool value) { canPlayerInteract = value; }

  /// The key of its display name.
  virtual std::string BuildName() const { return GetNode().Name(); }
  /// What the action button shows.
  virtual engine::Ref<engine::Sprite> InteractiveSprite() const { return {}; }
  /// From its position to a quest's marker.
  engine::Vector3 OffsetQuestViewPosition() const { return offsetQuestViewPosition; }

  virtual void OnSelected(bool value);
  virtual void OnPersonSelect(Person /*person*/, bool /*value*/) {}
  virtual void OnInteractive(Person person);
  /// What the player's action does to it: whatever its kind does, and then it tells the quests
  /// that the player has used it.
  void Interact(Person person);

  virtual void OnPersonEnter(Person person);
  virtual void OnPersonExit(Person person);
  /// Greets the first person who is near once more.
  void UpdateTriggerEnter();
  /// Makes it unusable until it is enabled again, and takes it from everyone's near objects.
  virtual void OnRemoveIntercat();
  virtual void SetActiveSphereCollider(bool value);

  // Its place

  engine::Ref<BuildCollider> GetBuildCollider() const;
  virtual bool InRoom() const { return static_cast<bool>(insideRoom); }
  virtual engine::Ref<InsideRoom> GetInsideRoom() const { return insideRoom; }
  virtual void SetInRoom(engine::Ref<InsideRoom> room) { insideRoom = room; }

  // Its identity

  ObjectKey Key() const { return objectKey; }
  const std::string& GlobalID() const { return globalID; }
  /// Unique in the whole world: "1_TRASH_4".
  std::string GlobalIdWithLocation() const;
  void ResetGlobalID() { globalID.clear(); }
  void UpdateGlobalID(std::string value) { globalID = std::move(value); }

  /// The next id of its family, after those of `objects` and of the location's saved records.
  std::string CalculateGlobalID(std::span<const engine::Ref<InteractiveObject>> objects) const;
  std::string CalculateGlobalID() const { return CalculateGlobalID(All()); }

  // Its record

  bool IsSpawned() const { return isSpawned; }
  /// Registers a new object in the save and on the grid. Does nothing for a spawned one.
  void Spawn() { Spawn(CalculateGlobalID()); }
  virtual void Spawn(std::string newGlobalID);
  /// Restores a saved one.
  virtual void Spawn(const core::LocationObject& record);
  /// Stores its record as it is now.
  virtual void UpdateProperties();
  /// The content compiler also asks this of a scene's objects, before any hook has run.
  virtual core::LocationObject GetLocationObject() const;
  /// Deletes its record. The node stays.
  virtual void Remove();

  /// When it was first spawned. Kinds with a timer measure from it.
  engine::DateTime TimeSpawn() const;
  /// Stores it as never spawned.
  void UpdateTimeSpawn();

  // Upgrades

  int LevelIndex() const { return levelIndex; }
  virtual void Upgrade() { InteractiveObject::Upgrade(engine::SaturatedSum(levelIndex, 1)); }
  virtual void Upgrade(int level);
  /// Shows the model of that level, or the nearest that there is.
  void UpdateUpgradeGameObjectView(int currentLevel);

  // Passed on to its `IAnimationObject`, if it has one.
  void StartAnimation();
  void StartAnimation(float startTime, float time);
  void StopAnimation();

 protected:
  InteractiveObject() = default;

  void OnCreate() override;
  void OnEnable() override { canInteract = true; }
  void OnDisable() override { OnRemoveIntercat(); }
  void OnDestroy() override;

  /// The start hook. It ends once the level is loaded; an override awaits it first.
  virtual engine::Routine IEStart();
  /// Finds or adds the components beside it.
  virtual void OnUpdateComponents();
  /// Lets that node be outlined while the object is selected.
  void AddOutline(engine::Node& shown);

  // The halves of `Spawn` and `GetLocationObject` that serve a character's record too.
  void Restore(const core::AbstractLocationObject& record);
  void FillRecord(core::AbstractLocationObject& record) const;
  void TakePose(const core::AbstractLocationObject& record);

  /// Empty when the person is someone else.
  static engine::Ref<player::PlayerController> AsPlayer(Person person);

  std::string globalID;  ///< Authored for the objects of a scene.
  ObjectKey objectKey = ObjectKey::NONE;
  float randiusView = 3;
  bool randiusViewIsInteract = false;  ///< It is used from `randiusView`, not from its footprint.
  engine::Vector3 offsetQuestViewPosition{0, 1.5f, 0};
  bool generateNavMeshObstacle = false;                           ///< Paths go round its footprint.
  std::vector<engine::Ref<engine::Node>> upgradeViewGameObjects;  ///< A model for each level.

  core::DateStamp timeSpawn;
  int levelIndex = 0;
  bool isSpawned = false;
  bool canPlayerInteract = true;
  bool canInteract = true;

  engine::Ref<engine::Outline> outline;
  engine::Ref<InsideRoom> insideRoom;
  engine::Ref<IAnimationObject> animationObject;
  engine::Ref<engine::SphereCollider> sphereCollider;

 private:
  class RangeListener;

  void Start() final { StartRoutine(IEStart()); }
  void AddRangeSphere();
  void FinishSpawn();
};

}  // namespace objects
