/*
 * Maps the authored dialogue data to fields, looks things up in it and checks it. The lookups are
 * linear searches that give the first match as a pointer into the database's own vectors, so such
 * a pointer lasts only until those vectors change. `Validate` uses the same lookups as a running
 * conversation does, and collects problems as it goes on instead of stopping at the first, so that
 * one pass reports them together.
 */
#include "engine/dialogue/database.h"

#include <set>

#include "engine/base/fields/fields.h"
#include "engine/dialogue/scripts.h"

namespace engine {

ENGINE_REGISTER(DialogueDatabase);

void DialogueActor::Describe(Fields<DialogueActor>& fields) {
  // The conversation screen shows it through the same table as the lines.
  fields.Required("name", &DialogueActor::name).KeyOf("Dialogue");
  fields.Optional("isPlayer", &DialogueActor::isPlayer);
  fields.Optional("portrait", &DialogueActor::portrait);
}

void DialogueEntry::Describe(Fields<DialogueEntry>& fields) {
  fields.Required("id", &DialogueEntry::id);
  fields.Optional("speaker", &DialogueEntry::speaker);
  fields.Optional("line", &DialogueEntry::line).KeyOf("Dialogue");
  fields.Optional("condition", &DialogueEntry::condition);
  fields.Optional("script", &DialogueEntry::script);
  fields.Optional("links", &DialogueEntry::links);
}

void DialogueConversation::Describe(Fields<DialogueConversation>& fields) {
  fields.Required("title", &DialogueConversation::title);
  fields.Optional("actor", &DialogueConversation::actor);
  fields.Optional("conversant", &DialogueConversation::conversant);
  fields.Required("entries", &DialogueConversation::entries);
}

// Callers must expect none: a link may name an id that no entry has.
const DialogueEntry* DialogueConversation::Find(int id) const {
  const auto found = std::ranges::find(entries, id, &DialogueEntry::id);
  return found == entries.end() ? nullptr : &*found;
}

void DialogueDatabase::Describe(Fields<DialogueDatabase>& fields) {
  fields.Optional("actors", &DialogueDatabase::actors);
  fields.Optional("quests", &DialogueDatabase::quests);
  fields.Optional("variables", &DialogueDatabase::variables);
  fields.Optional("conversations", &DialogueDatabase::conversations);
}

const DialogueActor* DialogueDatabase::FindActor(std::string_view name) const {
  const auto found = std::ranges::find(actors, name, &DialogueActor::name);
  return found == actors.end() ? nullptr : &*found;
}

const DialogueConversation* DialogueDatabase::FindConversation(std::string_view title) const {
  const auto found = std::ranges::find(conversations, title, &DialogueConversation::title);
  return found == conversations.end() ? nullptr : &*found;
}

const DialogueActor* DialogueDatabase::ActorOf(const DialogueConversation& conversation) const {
  // A name that matches nobody gives none; the first player actor stands in only when no name is
  // written.
  if (!conversation.actor.empty()) return FindActor(conversation.actor);
  const auto player = std::ranges::find(actors, true, &DialogueActor::isPlayer);
  return player == actors.end() ? nullptr : &*player;
}

const DialogueActor* DialogueDatabase::SpeakerOf(const DialogueConversation& conversation,
                                                 const DialogueEntry& entry) const {
  // Only an entry without a speaker falls back to the conversant. A speaker that no actor is named
  // after gives none.
  return FindActor(entry.speaker.empty() ? conversation.conversant : entry.speaker);
}

void DialogueDatabase::Validate(Problems& problems) const {
  const auto add = [&](std::string problem) { problems.push_back(std::move(problem)); };
  const auto unique = [&](std::set<std::string>& seen, const std::string& name,
                          std::string_view what) {
    if (name.empty()) add(fmt::format("a {} has no name", what));
    // `insert` tells whether the name is new, so a name used three times is reported twice.
    if (!seen.insert(name).second) add(fmt::format("there are two {}s \"{}\"", what, name));
  };

  std::set<std::string> names;
  for (const DialogueActor& actor : actors) unique(names, actor.name, "actor");
  // The set starts afresh for each kind, so an actor and a quest may share a name.
  names.clear();
  for (const QuestEntry& quest : quests) unique(names, quest.name, "quest");
  for (const QuestEntry& quest : quests) {
    // A state without a name is not one of the known ones, so the message gives its number.
    if (QuestStateName(quest.state).empty()) {
      add(fmt::format("the quest \"{}\" has no state {}", quest.name,
                      static_cast<int>(quest.state)));
    }
    for (const auto& [field, value] : quest.fields) {
      if (value.IsList() || value.IsRecord()) {
        add(fmt::format("the field \"{}\" of the quest \"{}\" is no number, boolean or text", field,
                        quest.name));
      }
    }
  }
  for (const auto& [name, value] : variables) {
    // Null is refused here, though not in a quest's fields above: to `SetVariable` it means that
    // the variable is unset.
    if (value.IsList() || value.IsRecord() || value.IsNull()) {
      add(fmt::format("the variable \"{}\" is no number, boolean or text", name));
    }
  }

  names.clear();
  for (const DialogueConversation& conversation : conversations) {
    unique(names, conversation.title, "conversation");
    const std::string place = fmt::format("conversation \"{}\"", conversation.title);
    for (const auto& [role, name] : {std::pair{"actor", &conversation.actor},
                                     std::pair{"conversant", &conversation.conversant}}) {
      // A role left out is no problem at this point. For the actor, `ActorOf` decides below, as a
      // player actor may fill in.
      if (!name->empty() && !FindActor(*name)) {
        add(fmt::format("{}: there is no actor \"{}\" to be its {}", place, *name, role));
      }
    }
    if (!ActorOf(conversation)) add(fmt::format("{}: it has no actor", place));
    if (conversation.entries.empty()) {
      add(fmt::format("{}: it has no entries", place));
      // Without entries `StartEntry` would take the front of an empty vector, so the checks below
      // must not run.
      continue;
    }

    std::set<int> ids;
    for (const DialogueEntry& entry : conversation.entries) {
      const std::string at = fmt::format("{}, entry {}", place, entry.id);
      // The repeated entry still goes through the other checks. Links cannot reach it, because
      // `Find` stops at the first entry with that id.
      if (!ids.insert(entry.id).second) add(fmt::format("{}: the id is there twice", at));
      for (const int link : entry.links) {
        // The start entry's links are checked here as well, before it is set aside below. Links
        // backwards, or to the entry itself, are allowed.
        if (!conversation.Find(link)) add(fmt::format("{}: it links to no entry {}", at, link));
      }
      if (std::string error = DialogueScripts::CheckCondition(entry.condition); !error.empty()) {
        add(fmt::format("{}: the condition is no Lua expression: {}", at, error));
      }
      if (std::string error = DialogueScripts::CheckScript(entry.script); !error.empty()) {
        add(fmt::format("{}: the script is no Lua: {}", at, error));
      }

      // Compared by address and not by id, so a later entry that repeats the start entry's id is
      // still checked as a spoken one.
      if (&entry == &conversation.StartEntry()) {
        if (!entry.line.empty() || !entry.script.empty() || !entry.speaker.empty() ||
            !entry.condition.empty()) {
          add(fmt::format(
              "{}: the start entry is never said, and has no speaker, line, condition or script",
              at));
        }
        continue;
      }
      if (!SpeakerOf(conversation, entry)) {
        add(entry.speaker.empty()
                ? fmt::format("{}: it has no speaker, and the conversation no conversant", at)
                : fmt::format("{}: there is no actor \"{}\"", at, entry.speaker));
      }
      if (entry.line.empty()) add(fmt::format("{}: it has no line", at));
    }
  }
}

}  // namespace engine
