/*
 * Steps one conversation at a time through the entries of a dialogue database, with `Enter` as the
 * step that moves onto a spoken entry. Conditions, scripts and signal listeners can call back into
 * the runner, so `run` changes at both the start and the end of a conversation. `Start`,
 * `Following` and `Enter` remember it before such a call and give up when it differs afterwards. A
 * set `conversation` is what marks a run as active.
 */
#include "engine/dialogue/conversation.h"

#include "engine/base/log.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"

namespace engine {

bool ConversationRunner::Start(std::string_view title, Ref<Node> actorNode,
                               Ref<Node> conversantNode, Ref<Node> ownerNode) {
  if (IsActive()) {
    LogInfo("The conversation \"{}\" does not start while \"{}\" runs", title, conversation->title);
    return false;
  }
  const DialogueDatabase* authored = dialogue.Database();
  const DialogueConversation* found = authored ? authored->FindConversation(title) : nullptr;
  if (!found) {
    LogWarning("The dialogue database has no conversation \"{}\"", title);
    return false;
  }

  // The opening line is chosen before anyone hears of the start, so that nobody hears of one
  // that does not happen.
  const std::uint64_t before = run;
  const std::vector<const DialogueEntry*> openings = Following(*found, found->StartEntry());
  // A condition may have started a conversation, which must not be overwritten, or started and
  // ended one, which only `run` reveals.
  if (run != before || IsActive()) return false;
  if (openings.empty()) {
    LogInfo("The conversation \"{}\" has no opening line that may come now", title);
    return false;
  }
  const DialogueEntry& opening = *openings.front();
  const std::uint64_t thisRun = ++run;
  // The state is complete before the first signal, so listeners can already ask for the nodes and
  // for `Next`. `entry` rests on the start entry until `Enter` moves it.
  database = authored;
  conversation = found;
  entry = &found->StartEntry();
  next = openings;
  actor = actorNode;
  conversant = conversantNode;
  owner = ownerNode;

  dialogue.onConversationStart(actor);
  // Still true, because the start has been announced, even if a listener has ended this run since.
  if (run != thisRun) return true;
  if (const Ref<ConversationEvents> events = owner ? owner->Get<ConversationEvents>() : nullptr) {
    events->onConversationStart(actor);
  }
  if (run == thisRun && IsActive()) Enter(opening);
  return true;
}

const DialogueActor* ConversationRunner::Speaker() const {
  return entry && database ? database->SpeakerOf(*conversation, *entry) : nullptr;
}

Ref<Node> ConversationRunner::SpeakerNode() const {
  const DialogueActor* speaker = Speaker();
  if (!speaker) return nullptr;
  const DialogueActor* conversationActor = database->ActorOf(*conversation);
  // The actor is tried first, so when both roles name the same actor, the actor node is the
  // speaker.
  if (conversationActor && speaker->name == conversationActor->name) return actor;
  if (speaker->name == conversation->conversant) return conversant;
  return nullptr;
}

std::vector<const DialogueEntry*> ConversationRunner::Replies() const {
  std::vector<const DialogueEntry*> replies;
  // After a player's own line there is nothing to pick, and `Continue` is the way on.
  if (!entry || IsPlayer(*entry)) return replies;
  for (const DialogueEntry* each : next) {
    if (IsPlayer(*each)) replies.push_back(each);
  }
  return replies;
}

void ConversationRunner::Continue() {
  if (!IsActive()) return;
  if (!database) {
    End();
    return;
  }
  if (next.empty()) {
    End();
  } else {
    Enter(*next.front());
  }
}

void ConversationRunner::Choose(std::size_t index) {
  if (!IsActive()) return;
  // `index` counts the replies, not `next`: if `next` holds lines of Mila, Player and Player,
  // index 0 picks the second of them.
  const std::vector<const DialogueEntry*> replies = Replies();
  if (index >= replies.size()) {
    LogWarning("The conversation \"{}\" offers no reply {}", conversation->title, index);
    return;
  }
  Enter(*replies[index]);
}

void ConversationRunner::End() {
  if (!IsActive()) return;
  ++run;
  // Copies for the signals below. The fields are cleared first, so that a listener finds the
  // runner idle and can start another conversation from there.
  const Ref<Node> endedActor = actor;
  const Ref<Node> endedOwner = owner;
  conversation = nullptr;
  entry = nullptr;
  next.clear();
  actor = conversant = owner = nullptr;
  database = nullptr;

  if (const Ref<ConversationEvents> events =
          endedOwner ? endedOwner->Get<ConversationEvents>() : nullptr) {
    events->onConversationEnd(endedActor);
  }
  dialogue.onConversationEnd(endedActor);
}

bool ConversationRunner::IsPlayer(const DialogueEntry& which) const {
  const DialogueActor* speaker = database ? database->SpeakerOf(*conversation, which) : nullptr;
  return speaker && speaker->isPlayer;
}

std::vector<const DialogueEntry*> ConversationRunner::Following(const DialogueConversation& in,
                                                                const DialogueEntry& from) {
  const std::uint64_t thisRun = run;
  std::vector<const DialogueEntry*> following;
  for (const int id : from.links) {
    const DialogueEntry* linked = in.Find(id);
    if (!linked) {
      LogWarning("The conversation \"{}\" has no entry {}", in.title, id);
      continue;
    }
    // The search goes on after the first entry that holds, since `Replies` needs all of them to
    // offer a choice.
    if (dialogue.IsTrue(linked->condition)) following.push_back(linked);
    // A condition that calls the game may have ended or started a conversation.
    if (run != thisRun) return {};
  }
  return following;
}

void ConversationRunner::Enter(const DialogueEntry& reached) {
  const std::uint64_t thisRun = run;
  entry = &reached;
  next.clear();
  dialogue.RunScript(reached.script);
  if (run != thisRun) return;
  // Comes after the script, so that the conditions see the variables and quests it has just
  // changed.
  next = Following(*conversation, reached);
  if (run != thisRun) return;
  dialogue.onLine(reached);
}

}  // namespace engine
