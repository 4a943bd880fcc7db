#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Starts a conversation of the dialogue database. Its node owns the conversations that it starts:
/// the `ConversationEvents` there hears their start and end, once each.
///
/// `ConversationTrigger { title = "MilaQuests" }`, and `StartConversation(player)` from code, or
/// the action "StartConversation", which starts it with the authored `actor`.
class ConversationTrigger : public Component {
 public:
  static void Describe(Fields<ConversationTrigger>& fields);
  /// An authored title must be one of the database's.
  void Validate(Problems& problems) const override;

  /// Starts `Title()` with `actor`, or the authored actor when `actor` is none, and the
  /// conversant, or else this node, on the other side. Whether it has started: see
  /// `ConversationRunner` for when it does not.
  bool StartConversation(Ref<Node> actor);
  void StartConversation() { StartConversation(nullptr); }

  const std::string& Title() const { return title; }
  void SetTitle(std::string value) { title = std::move(value); }
  Ref<Node> Actor() const { return actor; }
  void SetActor(Ref<Node> value) { actor = value; }
  Ref<Node> Conversant() const { return conversant; }
  void SetConversant(Ref<Node> value) { conversant = value; }

 private:
  std::string title;     ///< Of a conversation in the dialogue database.
  Ref<Node> actor;       ///< Plays the conversation's actor, when `Start` names none.
  Ref<Node> conversant;  ///< Plays the conversant. None means this node.
};

/// Hears the start and the end of the conversations that the `ConversationTrigger` on the same
/// node starts. The argument is the actor node that the conversation was started with, or none.
class ConversationEvents : public Component {
 public:
  static void Describe(Fields<ConversationEvents>& fields);

  /// Before the opening line's script has run.
  Signal<Ref<Node>> onConversationStart;
  /// After the last script has run, before `Dialogue::onConversationEnd`.
  Signal<Ref<Node>> onConversationEnd;
};

}  // namespace engine
