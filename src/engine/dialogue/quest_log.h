#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/signal.h"
#include "engine/dialogue/script_value.h"

namespace engine {

/// Flags, so that a search can ask for several states. The numbers are saved.
enum class QuestState {
  Unassigned = 1,
  Active = 2,
  Success = 4,
  Failure = 8,
  Abandoned = 16,
  Grantable = 32,
  ReturnToNPC = 64,
};

constexpr QuestState operator|(QuestState a, QuestState b) {
  return static_cast<QuestState>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether `state` is one of those in `mask`.
constexpr bool IsAnyOf(QuestState state, QuestState mask) {
  return (static_cast<int>(state) & static_cast<int>(mask)) != 0;
}

struct QuestEntry {
  static void Describe(Fields<QuestEntry>& list);

  std::string name;
  QuestState state = QuestState::Unassigned;
  ScriptValues fields;
};

/// Quests by name, each with a state and free-form fields.
///
/// What happens in play lies over the authored quests, and only that is saved, so a later version
/// of the game can add quests and reword old ones. A name that is not in the log reads as
/// unassigned and without fields, and cannot be written to.
class QuestLog {
 public:
  static void Describe(Fields<QuestLog>& fields);

  /// Raised whenever the state of a quest is set, also to the state that it had.
  Signal<> onStateSet;

  void SetAuthored(std::vector<QuestEntry> quests) { authored = std::move(quests); }

  /// Adds a quest at the end, in place of any of that name. `description` becomes the field
  /// "Description".
  void Add(const std::string& name, std::string description, QuestState state);
  void Delete(std::string_view name);
  bool Contains(std::string_view name) const;

  /// The quests in one of these states: the authored ones in their order, then the added ones.
  std::vector<std::string> Names(QuestState mask) const;

  QuestState State(std::string_view name) const;
  void SetState(std::string_view name, QuestState state);

  ScriptValue Field(std::string_view name, std::string_view field) const;
  void SetField(std::string_view name, std::string_view field, Value value);

  /// Whether the fields "Trackable" and "Track" are both true.
  bool IsTrackingEnabled(std::string_view name) const;

  /// Takes over what has happened in `other`. The authored quests and the listeners stay.
  void Restore(QuestLog other);

 private:
  const QuestEntry* FindAuthored(std::string_view name) const;
  QuestEntry* Edit(std::string_view name);

  std::vector<QuestEntry> authored;
  std::vector<QuestEntry> changed;   ///< Added quests, and the changes to authored ones.
  std::vector<std::string> deleted;  ///< Authored quests that no longer count.
};

}  // namespace engine
