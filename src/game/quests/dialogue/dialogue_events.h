#pragma once

#include "engine/base/objects/object.h"
#include "game/core/singleton.h"

namespace engine {
class Node;
struct DialogueEntry;
}  // namespace engine

namespace quests {

/// Brings the conversations of `engine::Dialogue` into the game: when one starts, it clears the
/// player's input, asks for the conversation screen and shows the post effects; on each line the
/// camera frames the speaker; at the end the camera goes back to the player and the screen closes.
class DialogueEvents : public core::Singleton<DialogueEvents> {
 public:
  static void Describe(engine::Fields<DialogueEvents>& fields);

  /// Whether a conversation runs, as far as the game has heard.
  static bool IsDialogue();

  /// Shows or hides the post effects of conversations, if there are any.
  void SetEnablePostEffect(bool value);

  void OnConversationStart(engine::Ref<engine::Node> actor);
  void OnConversationLine(const engine::DialogueEntry& line);
  void OnConversationEnd(engine::Ref<engine::Node> actor);

 private:
  void AwakeSingletone() override;

  engine::Ref<engine::Node> postEffects;  ///< Shown only while a conversation runs; may be none.
  bool isDialogue = false;
};

}  // namespace quests
