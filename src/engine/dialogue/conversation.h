#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/objects/object.h"
#include "engine/base/objects/signal.h"
#include "engine/dialogue/database.h"

namespace engine {

class Dialogue;
class Node;

/// The conversation that runs, one at a time, stepped by whatever shows it.
///
/// A start goes through these steps, and raises nothing if it stops early: another conversation is
/// running; the database has no conversation of that title; no link of the start entry leads to an
/// entry whose condition holds. Otherwise `Dialogue::onConversationStart` is raised, then the
/// owner's `ConversationEvents::onConversationStart`, and only then does the opening line run its
/// script. Each entry that is reached runs its script, works out which entries may follow, and
/// raises `Dialogue::onLine`.
///
/// The conversation ends when `Continue` finds nothing to follow, on `End`, and when the scene
/// changes. The owner's `onConversationEnd` is raised first, then the dialogue's; by then
/// `IsActive` is false, and every script has run.
class ConversationRunner {
 public:
  explicit ConversationRunner(Dialogue& dialogue) : dialogue(dialogue) {}

  /// Starts the conversation `title`. `actor` plays the conversation's actor, `conversant` its
  /// conversant, and the first `ConversationEvents` on `owner` hears the start and the end; any of
  /// them may be none. Whether it has started.
  bool Start(std::string_view title, Ref<Node> actor, Ref<Node> conversant, Ref<Node> owner);

  bool IsActive() const { return conversation != nullptr; }

  // What a running conversation shows. Without one, these are all none or empty.

  const DialogueConversation* Conversation() const { return conversation; }
  /// The entry whose line shows now.
  const DialogueEntry* CurrentEntry() const { return entry; }
  /// Who says it, with the portrait; none when the database lacks the actor.
  const DialogueActor* Speaker() const;
  /// The node that plays the speaker: the actor node for the conversation's actor, the conversant
  /// node for its conversant, else none.
  Ref<Node> SpeakerNode() const;
  Ref<Node> ActorNode() const { return actor; }
  Ref<Node> ConversantNode() const { return conversant; }
  Ref<Node> OwnerNode() const { return owner; }

  /// The entries that may follow the current one, in the order of its links: those whose
  /// condition held as it was reached, after its script.
  const std::vector<const DialogueEntry*>& Next() const { return next; }
  /// Of those, the replies that the player may pick: the entries of a player actor that follow a
  /// line of somebody else. A screen shows them as buttons, and otherwise lets the player go on.
  std::vector<const DialogueEntry*> Replies() const;

  /// Goes on to the first entry that may follow, or ends the conversation when there is none.
  void Continue();
  /// Goes on to `Replies()[index]`, which becomes the current entry as any line does; a screen
  /// that does not show the chosen reply again calls `Continue` right after. Logs a warning, and
  /// does nothing, for an index out of range.
  void Choose(std::size_t index);
  /// Ends the conversation where it is.
  void End();

 private:
  bool IsPlayer(const DialogueEntry& which) const;
  /// The entries after `from` whose condition holds. Empty if the run has ended meanwhile.
  std::vector<const DialogueEntry*> Following(const DialogueConversation& in,
                                              const DialogueEntry& from);
  void Enter(const DialogueEntry& reached);

  Dialogue& dialogue;
  Ref<const DialogueDatabase> database;  ///< Holds what the pointers below point into.
  const DialogueConversation* conversation = nullptr;
  const DialogueEntry* entry = nullptr;
  std::vector<const DialogueEntry*> next;
  Ref<Node> actor;
  Ref<Node> conversant;
  Ref<Node> owner;
  std::uint64_t run = 0;  ///< Counts the starts, so that a step can tell that its run has ended.
};

}  // namespace engine
