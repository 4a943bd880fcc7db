#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/fields/codecs.h"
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

/// A mask of every state, to list all quests.
inline constexpr QuestState kEveryQuestState =
    QuestState::Unassigned | QuestState::Active | QuestState::Success | QuestState::Failure |
    QuestState::Abandoned | QuestState::Grantable | QuestState::ReturnToNPC;

/// Whether `state` is one of those in `mask`.
constexpr bool IsAnyOf(QuestState state, QuestState mask) {
  return (static_cast<int>(state) & static_cast<int>(mask)) != 0;
}

/// The state's name as the code spells it, "ReturnToNPC"; empty for a mask or another number.
/// Content and scripts use these names.
std::string_view QuestStateName(QuestState state);
std::optional<QuestState> QuestStateNamed(std::string_view name);

/// Saved as its number. Content may give its name.
template <>
struct Codec<QuestState> : PlainCodec<QuestState> {
  static void Read(QuestState& to, const Value& value, Reading reading);
  static void Write(QuestState from, JsonWriter& writer) {
    writer.Number(static_cast<std::int64_t>(from));
  }
};

/// A quest as the dialogue database authors it, and as the save keeps what play has changed.
struct QuestEntry {
  static void Describe(Fields<QuestEntry>& list);

  std::string name;  ///< Unique. It may hold blanks, dots and any letters: "2. Дрова".
  QuestState state = QuestState::Unassigned;
  /// Free-form: "Display Name", "Description", "Data ID", "Data JSON", "Track", "Trackable",
  /// "Check" are those that the game uses.
  ScriptValues fields;
};

/// Quests by name, each with a state and free-form fields.
///
/// What happens in play lies over the authored quests, and only that is saved, so a later version
/// of the game can add quests and reword old ones. A name that is not in the log reads as
/// unassigned and without fields, and cannot be written to: a quest that was deleted stays deleted
/// until it is added again.
class QuestLog {
 public:
  static void Describe(Fields<QuestLog>& fields);

  /// Raised with the quest's name whenever its state is set, by code or by a script, also to the
  /// state that it had, and when a quest is added. Field writes and deletions raise nothing.
  Signal<const std::string&> onStateChanged;
  /// Raised right after each `onStateChanged`: whatever shows the quests should look again.
  Signal<> onTrackerUpdate;

  /// The quests of the dialogue database, in their order. What play has changed stays.
  void SetAuthored(std::vector<QuestEntry> quests) { authored = std::move(quests); }

  /// Adds a quest at the end, in place of any of that name, with no other field than
  /// "Description" = `description`.
  void Add(const std::string& name, std::string description, QuestState state);
  /// Takes the quest out of the log. Nothing is raised.
  void Delete(std::string_view name);
  bool Contains(std::string_view name) const;

  /// The quests in one of these states: the authored ones in their order, then the added ones.
  std::vector<std::string> Names(QuestState mask) const;

  /// Unassigned for a quest that is not in the log.
  QuestState State(std::string_view name) const;
  /// Logs a warning, and raises nothing, for a quest that is not in the log.
  void SetState(std::string_view name, QuestState state);

  ScriptValue Field(std::string_view name, std::string_view field) const;
  /// `value` is a number, a boolean or a text; null takes back what play has written there. Does
  /// nothing for a quest that is not in the log.
  void SetField(std::string_view name, std::string_view field, Value value);

  /// Whether the fields "Trackable" and "Track" are both true.
  bool IsTrackingEnabled(std::string_view name) const;

  /// Tells apart the entries that have borne one name: it changes whenever a quest of that name is
  /// added and whenever the log is restored, so that whatever was made from an earlier entry can
  /// see that the entry has gone. Not saved.
  std::uint64_t Generation(std::string_view name) const;

  /// Takes over what has happened in `other`, and raises nothing. The authored quests and the
  /// listeners stay.
  void Restore(QuestLog other);

 private:
  const QuestEntry* FindAuthored(std::string_view name) const;
  QuestEntry* Edit(std::string_view name);
  void AnnounceState(const std::string& name);

  std::vector<QuestEntry> authored;
  std::vector<QuestEntry> changed;   ///< Added quests, and the changes to authored ones.
  std::vector<std::string> deleted;  ///< Authored quests that no longer count.

  std::unordered_map<std::string, std::uint64_t> generations;  ///< Of the quests added since.
  std::uint64_t restoredGeneration = 0;                        ///< Of every other entry.
  std::uint64_t lastGeneration = 0;
};

}  // namespace engine
