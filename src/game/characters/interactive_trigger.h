#pragma once

#include <string>

#include "game/objects/interactive_object.h"

namespace engine {
class ConversationEvents;
class ConversationTrigger;
}  // namespace engine

namespace characters {

/// A place that plays its conversation each time the player walks in, and counts the visits in the
/// script variable "<location id> <global id> Trigger", which a visit quest reads. It needs a
/// `ConversationTrigger` with the conversation, and `ConversationEvents`, on its node. The player
/// never selects it, and it takes no room on the build grid.
class InteractiveTrigger : public objects::InteractiveObject {
 public:
  /// The name of the counter of the zone `globalID` in location `locationID`.
  static std::string CounterName(int locationID, std::string_view globalID);

  bool IsCanInteract() const override { return false; }
  void OnPersonEnter(objects::Person person) override;
  void OnPersonExit(objects::Person person) override { InteractiveObject::OnPersonExit(person); }
  void OnSelected(bool) override {}

 protected:
  void OnCreate() override;

 private:
  void OnConversationStart(engine::Ref<engine::Node> actor);
  void OnConversationEnd(engine::Ref<engine::Node> actor);

  engine::Ref<engine::ConversationTrigger> trigger;
  engine::Ref<engine::ConversationEvents> events;
};

}  // namespace characters
