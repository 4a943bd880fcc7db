/*
 * Asks a question with one replaceable answer: ShowMessage stores the action and shows the node,
 * and both buttons end in Hide.
 */
#include "game/puzzles/virus/views/message_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"

namespace puzzles::virus {

ENGINE_REGISTER(MessageMenu);

void MessageMenu::Describe(engine::Fields<MessageMenu>& fields) {
  fields.Required("lable", &MessageMenu::lable);
  fields.Required("ok", &MessageMenu::ok);
  fields.Required("close", &MessageMenu::close);
}

void MessageMenu::OnCreate() { close->onClick.Add(this, &MessageMenu::Hide); }

void MessageMenu::ShowMessage(const std::string& text, std::function<void()> onClick) {
  lable->SetText(text);
  // Without this, the actions of earlier questions would stay on the button and run along with the
  // new one.
  ok->onClick.Remove(this);
  ok->onClick.Add(this, [this, onClick = std::move(onClick)] {
    if (onClick) onClick();
    Hide();
  });
  GetNode().SetActive(true);
}

void MessageMenu::Hide() { GetNode().SetActive(false); }

}  // namespace puzzles::virus
