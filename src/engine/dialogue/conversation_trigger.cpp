/*
 * Lets a scene node start a conversation with the nodes named on the component, and gives it
 * signals to hear that conversation by. `StartConversation` passes its own node as the owner,
 * which is where the runner looks for `ConversationEvents`, so the two components meet only
 * through the node.
 */
#include "engine/dialogue/conversation_trigger.h"

#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"
#include "engine/dialogue/dialogue.h"

namespace engine {

ENGINE_REGISTER(ConversationTrigger);
ENGINE_REGISTER(ConversationEvents);

void ConversationTrigger::Describe(Fields<ConversationTrigger>& fields) {
  fields.Optional("title", &ConversationTrigger::title);
  fields.Optional("actor", &ConversationTrigger::actor);
  fields.Optional("conversant", &ConversationTrigger::conversant);
  // The cast picks the overload without arguments, as the name alone would be ambiguous.
  fields.Action("StartConversation", static_cast<void (ConversationTrigger::*)()>(
                                         &ConversationTrigger::StartConversation));
}

void ConversationTrigger::Validate(Problems& problems) const {
  // No title is allowed, since code can give one later through `SetTitle`.
  if (title.empty()) return;
  Assets& assets = GetSystem<Assets>();
  // `Contains` is asked first, so that a missing database becomes a problem in the list and `Load`
  // is not reached.
  if (!assets.Contains(DialogueDatabase::kName) ||
      !assets.Load<DialogueDatabase>(DialogueDatabase::kName)->FindConversation(title)) {
    problems.push_back(fmt::format("the dialogue database has no conversation \"{}\"", title));
  }
}

bool ConversationTrigger::StartConversation(Ref<Node> starter) {
  Node& own = GetNode();
  return GetDialogue().Conversation().Start(title, starter ? starter : actor,
                                            conversant ? conversant : Ref<Node>(&own), &own);
}

void ConversationEvents::Describe(Fields<ConversationEvents>& fields) {
  fields.Optional("onConversationStart", &ConversationEvents::onConversationStart);
  fields.Optional("onConversationEnd", &ConversationEvents::onConversationEnd);
}

}  // namespace engine
