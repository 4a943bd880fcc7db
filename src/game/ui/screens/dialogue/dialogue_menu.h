#pragma once

#include <vector>

#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Picture;
struct DialogueEntry;
}  // namespace engine

namespace ui {

/// The conversation screen: who speaks, with their portrait, and the line in the string table
/// "Dialogue". A tap anywhere goes on; where the player has a choice, the replies are buttons
/// instead. It follows the running conversation, and the host closes it when that ends.
class DialogueMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<DialogueMenu>& fields);

  void Open() override;
  /// Shows the conversation's current line and replies.
  void UpdateView() override;

  /// Goes on, when the player has nothing to choose.
  void OnClickNext();
  /// Picks the reply of that button.
  void OnClickReply(std::size_t index);

 private:
  void OnCreate() override;
  void OnLine(const engine::DialogueEntry&) { UpdateView(); }

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> lineText;
  engine::Ref<engine::Picture> portrait;
  engine::Ref<engine::Node> portraitFrame;  ///< Hidden for a speaker without a portrait.
  engine::Ref<engine::Button> nextButton;   ///< Covers the screen.
  engine::Ref<engine::Node> nextHint;       ///< Shows that a tap goes on.
  engine::Ref<engine::Button> replyButton;  ///< The template of a reply, hidden itself.
  std::vector<engine::Ref<engine::Button>> replies;
};

}  // namespace ui
