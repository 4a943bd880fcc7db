#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_reference.h"
#include "engine/base/fields/fields_fwd.h"
#include "engine/dialogue/quest_log.h"
#include "engine/dialogue/script_value.h"

namespace engine {

/// Someone who speaks in conversations.
struct DialogueActor {
  static void Describe(Fields<DialogueActor>& fields);

  std::string name;         ///< Unique: "Player", "Mila". Entries name their speaker by it.
  bool isPlayer = false;    ///< Whether the one who plays speaks these lines and picks its replies.
  AssetReference portrait;  ///< A sprite to show beside its lines; may be empty.
};

/// One step of a conversation: a line that somebody says, or a reply that the player can pick.
struct DialogueEntry {
  static void Describe(Fields<DialogueEntry>& fields);

  int id = 0;  ///< Unique within its conversation; links name entries by it.
  /// The actor who says it. Empty means the conversation's conversant.
  std::string speaker;
  /// A key of the string table "Dialogue". Every entry but the start entry has one.
  std::string line;
  /// When the entry may come at all: Lua expressions, separated by ';', that must all hold. Empty
  /// holds. See `Dialogue::IsTrue`.
  std::string condition;
  /// Lua statements that run as the entry is reached, before its line shows. See
  /// `Dialogue::RunScript`.
  std::string script;
  /// The ids of the entries that may follow, in order of preference.
  std::vector<int> links;
};

/// A conversation, run by `ConversationRunner` or walked by whoever needs to look ahead.
///
/// The first entry is the start entry. It is never said: it has neither line nor script, and its
/// links lead to the opening lines, of which the first whose condition holds begins the
/// conversation.
struct DialogueConversation {
  static void Describe(Fields<DialogueConversation>& fields);

  const DialogueEntry& StartEntry() const { return entries.front(); }
  /// The entry with that id, or none.
  const DialogueEntry* Find(int id) const;

  std::string title;  ///< Unique: "MilaQuests". Code starts conversations by it.
  /// The actor who starts it, played by the node that a trigger is started with. Empty means the
  /// database's first player actor.
  std::string actor;
  /// The actor spoken to, played by the trigger's conversant node; may be empty.
  std::string conversant;
  std::vector<DialogueEntry> entries;  ///< At least the start entry.
};

/// All the conversations, and the quests and variables that they read and change: the asset
/// "dialogue/database", written as content/dialogue/database.lua. `Dialogue` loads it by itself.
struct DialogueDatabase : Asset {
  static constexpr std::string_view kName = "dialogue/database";
  static void Describe(Fields<DialogueDatabase>& fields);

  const DialogueActor* FindActor(std::string_view name) const;
  const DialogueConversation* FindConversation(std::string_view title) const;
  /// The actor of the conversation's own `actor`, or the first player actor.
  const DialogueActor* ActorOf(const DialogueConversation& conversation) const;
  /// Who says the entry: its speaker, or else the conversation's conversant. None if neither is
  /// set.
  const DialogueActor* SpeakerOf(const DialogueConversation& conversation,
                                 const DialogueEntry& entry) const;

  /// Unknown actors, titles and ids given twice, links that lead nowhere, and conditions and
  /// scripts that are not Lua. The content compiler checks the lines' keys as it reads them.
  void Validate(Problems& problems) const override;

  std::vector<DialogueActor> actors;
  std::vector<QuestEntry> quests;  ///< As the quest log starts out.
  /// What the variables read before play sets them: numbers, booleans and texts. One that is not
  /// here reads 0 until it is set.
  ScriptValues variables;
  std::vector<DialogueConversation> conversations;
};

}  // namespace engine
