#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "game/core/save/location_object.h"

namespace engine {
class Node;
}

namespace core {

/// What the catalogue of characters needs of the world and the quests above it, which gameplay
/// fills in once with `Set`. Until then no character has a record or a template, no place has
/// been visited, and nothing happens.
class NPCWorld {
 public:
  virtual ~NPCWorld() = default;

  /// The one that gameplay has set, or else one that knows nothing.
  static NPCWorld& Get();
  /// Returns true, so that a file can set it as it is loaded: `const bool kIsSet = Set(...)`.
  static bool Set(std::unique_ptr<NPCWorld> world);

  /// The record of the character `name`: of the first location, in their order, whose saved
  /// characters hold one, with the authored ones counting for a place never entered.
  virtual std::optional<NPCObject> FindRecord(std::string_view /*name*/) const {
    return std::nullopt;
  }
  /// Whether the player has entered `location`, a location's data, before.
  virtual bool IsEntered(const engine::Asset& /*location*/) const { return false; }
  /// The global id of the character that a character's template holds; empty when none.
  virtual std::string GlobalIDOf(const engine::Node& /*prefab*/) const { return {}; }

  /// The quest of that name is tracked no more.
  virtual void StopTracking(const std::string& /*questName*/) {}
  /// The quests look at the world again.
  virtual void UpdateQuests() {}
};

}  // namespace core
