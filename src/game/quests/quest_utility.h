#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/objects/object.h"
#include "game/core/save/location_object.h"

namespace engine {
class Node;
}

namespace objects {
class InteractiveObject;
}

namespace quests {

/// What quests do with the quest log's fields.
class QuestUtility {
 public:
  static bool IsTracking(std::string_view nameQuest);
  /// Makes this quest the only tracked one among those that run, and marks it seen.
  static void SetTracking(const std::string& nameQuest);
  /// Lets this quest be tracked, or not, and marks it seen; the others stay as they are.
  static void SetTracking(const std::string& nameQuest, bool value);
};

/// Finds what a stage sends the player to. Not built yet: the searches of the scene and of the
/// locations, so nothing is found and there is nowhere to point.
class FindInteractiveObject {
 public:
  explicit FindInteractiveObject(std::string keyObject = "") : keyObject(std::move(keyObject)) {}
  virtual ~FindInteractiveObject() = default;

  const std::string& KeyObject() const { return keyObject; }
  virtual bool InteractiveObjectIsNull() const { return true; }
  engine::Ref<engine::Node> GetTarget() { return {}; }
  bool IsCurrentLocation() const { return false; }

 protected:
  std::string keyObject;
};

/// One world object, by its location and global id. Its saved record is read from the save.
class GlobalInteractiveObject : public FindInteractiveObject {
 public:
  GlobalInteractiveObject(int locationID, std::string globalID)
      : locationID(locationID), globalID(std::move(globalID)) {}

  const std::string& GlobalID() const { return globalID; }
  /// Whether its saved record is gone.
  bool InteractiveObjectIsNull() const override { return !GetLocationObject(); }
  std::optional<core::LocationObject> GetLocationObject() const;
  /// The object in the loaded location, if it stands there.
  engine::Ref<objects::InteractiveObject> InteractiveObject() const;

 private:
  int locationID;
  std::string globalID;
};

}  // namespace quests
