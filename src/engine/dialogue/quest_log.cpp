/*
 * Keeps the changes of play as a layer over the authored quests: reads look in `changed` first and
 * fall back to the authored entry unless its name is in `deleted`. Writes go through `Edit`, which
 * makes the overlay entry on the first change. Setting a state and adding a quest both end in
 * `AnnounceState`, once the log holds the new data.
 */
#include "engine/dialogue/quest_log.h"

#include <array>
#include <utility>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// The enumerators are too far apart for EnumName, which names only the small numbers.
constexpr std::array<std::pair<QuestState, std::string_view>, 7> kStateNames{{
    {QuestState::Unassigned, "Unassigned"},
    {QuestState::Active, "Active"},
    {QuestState::Success, "Success"},
    {QuestState::Failure, "Failure"},
    {QuestState::Abandoned, "Abandoned"},
    {QuestState::Grantable, "Grantable"},
    {QuestState::ReturnToNPC, "ReturnToNPC"},
}};

// Gives a pointer into the vector, const or not as `entries` is, so it holds only until that
// vector grows or is erased from.
template <class Entries>
auto* FindIn(Entries& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &QuestEntry::name);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::string_view QuestStateName(QuestState state) {
  const auto found =
      std::ranges::find(kStateNames, state, &std::pair<QuestState, std::string_view>::first);
  return found == kStateNames.end() ? std::string_view() : found->second;
}

std::optional<QuestState> QuestStateNamed(std::string_view name) {
  const auto found =
      std::ranges::find(kStateNames, name, &std::pair<QuestState, std::string_view>::second);
  return found == kStateNames.end() ? std::nullopt : std::optional(found->first);
}

// Names are accepted from content only; anything else is read as an int and cast without a check
// against the named states.
void Codec<QuestState>::Read(QuestState& to, const Value& value, Reading reading) {
  if (reading.IsContent() && value.IsString()) {
    const std::optional<QuestState> named = QuestStateNamed(value.AsString());
    if (!named) throw Error("a quest has no state \"{}\"", value.AsString());
    to = *named;
    return;
  }
  int number = 0;
  Codec<int>::Read(number, value, reading);
  to = static_cast<QuestState>(number);
}

void QuestEntry::Describe(Fields<QuestEntry>& list) {
  list.Required("name", &QuestEntry::name);
  list.Optional("state", &QuestEntry::state);
  list.Optional("fields", &QuestEntry::fields);
}

void QuestLog::Describe(Fields<QuestLog>& fields) {
  fields.Optional("changed", &QuestLog::changed);
  fields.Optional("deleted", &QuestLog::deleted);
}

// `Delete` first hides an authored quest of that name, so none of its fields show through the new
// entry.
void QuestLog::Add(const std::string& name, std::string description, QuestState state) {
  Delete(name);
  changed.push_back({name, state, {{"Description", std::move(description)}}});
  generations.insert_or_assign(name, ++lastGeneration);
  AnnounceState(name);
}

void QuestLog::Delete(std::string_view name) {
  // `FindAuthored` skips names already in `deleted`, so a name is listed there once at most.
  if (FindAuthored(name)) deleted.emplace_back(name);
  std::erase_if(changed, [&](const QuestEntry& entry) { return entry.name == name; });
}

bool QuestLog::Contains(std::string_view name) const {
  return FindIn(changed, name) || FindAuthored(name);
}

std::vector<std::string> QuestLog::Names(QuestState mask) const {
  std::vector<std::string> names;
  for (const QuestEntry& entry : authored) {
    // An authored quest that was deleted and added again fails `FindAuthored` here and is listed
    // by the second loop, so no name appears twice.
    if (FindAuthored(entry.name) && IsAnyOf(State(entry.name), mask)) names.push_back(entry.name);
  }
  for (const QuestEntry& entry : changed) {
    if (IsAnyOf(entry.state, mask) && !FindAuthored(entry.name)) names.push_back(entry.name);
  }
  return names;
}

QuestState QuestLog::State(std::string_view name) const {
  const QuestEntry* entry = FindIn(changed, name);
  if (!entry) entry = FindAuthored(name);
  return entry ? entry->state : QuestState::Unassigned;
}

void QuestLog::SetState(std::string_view name, QuestState state) {
  QuestEntry* entry = Edit(name);
  if (!entry) {
    LogWarning("The quest log has no quest \"{}\"", name);
    return;
  }
  entry->state = state;
  // The state is written before this, so listeners read the new one; `entry` may dangle
  // afterwards, as a listener can change the log.
  AnnounceState(entry->name);
}

ScriptValue QuestLog::Field(std::string_view name, std::string_view field) const {
  const QuestEntry* entry = FindIn(changed, name);
  // The fallback is made for each field: with only "Track" written in play, "Description" still
  // comes from the authored quest.
  if (!entry || !entry->fields.contains(field)) entry = FindAuthored(name);
  return entry ? ScriptValue(entry->fields, field) : ScriptValue();
}

void QuestLog::SetField(std::string_view name, std::string_view field, Value value) {
  QuestEntry* entry = Edit(name);
  if (!entry) return;
  if (value.IsNull()) {
    if (const auto found = entry->fields.find(field); found != entry->fields.end()) {
      entry->fields.erase(found);
    }
  } else {
    entry->fields.insert_or_assign(std::string(field), std::move(value));
  }
}

bool QuestLog::IsTrackingEnabled(std::string_view name) const {
  return Field(name, "Trackable").AsBool() && Field(name, "Track").AsBool();
}

std::uint64_t QuestLog::Generation(std::string_view name) const {
  const auto found = generations.find(std::string(name));
  // After one `Add` gives 1, a `Restore` makes every name read 2, and the next `Add` gives 3;
  // `lastGeneration` never goes back, so no number is reused.
  return found == generations.end() ? restoredGeneration : found->second;
}

void QuestLog::Restore(QuestLog other) {
  changed = std::move(other.changed);
  deleted = std::move(other.deleted);
  generations.clear();
  restoredGeneration = ++lastGeneration;
}

const QuestEntry* QuestLog::FindAuthored(std::string_view name) const {
  return std::ranges::find(deleted, name) == deleted.end() ? FindIn(authored, name) : nullptr;
}

QuestEntry* QuestLog::Edit(std::string_view name) {
  if (QuestEntry* entry = FindIn(changed, name)) return entry;
  const QuestEntry* original = FindAuthored(name);
  // Copies the name and state but no fields, so unwritten fields keep following the authored
  // quest, while the state stays as it was at this first write.
  return original ? &changed.emplace_back(QuestEntry{original->name, original->state}) : nullptr;
}

void QuestLog::AnnounceState(const std::string& name) {
  // A copy, as a listener may delete the quest or add others.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::string announced = name;
  onStateChanged(announced);
  onTrackerUpdate();
}

}  // namespace engine
