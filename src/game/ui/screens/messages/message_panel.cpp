/*
 * Runs a message box whose buttons depend on how it is initialized. An initializer offers the
 * buttons it needs with their actions, sets the text if it has one and asks for a new width, which
 * a routine works out after the text has been laid out. The box closes by raising an event on the
 * bus and leaves the rest to its handler.
 */
#include "game/ui/screens/messages/message_panel.h"

#include <algorithm>
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/layout/layout_size.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/events/message_handlers.h"

namespace ui {

namespace {

constexpr float kTallBox = 1000;
constexpr float kWideBox = 1200;
constexpr float kNarrowBox = 600;

void RaiseClose() { core::EventBus::RaiseEvent(&events::IMessageUIHandler::CloseMessagePanel); }

// The action runs before the box closes, and an empty one leaves a button that just closes.
MessagePanel::Action ThenClose(MessagePanel::Action action) {
  return [action = std::move(action)] {
    if (action) action();
    RaiseClose();
  };
}

}  // namespace

ENGINE_REGISTER(MessagePanel);

void MessagePanel::Describe(engine::Fields<MessagePanel>& fields) {
  fields.Required("messageText", &MessagePanel::messageText);
  fields.Required("messageLayout", &MessagePanel::messageLayout);
  fields.Optional("exit", &MessagePanel::exit);
  fields.Required("okButton", &MessagePanel::okButton);
  fields.Required("yesButton", &MessagePanel::yesButton);
  fields.Required("noButton", &MessagePanel::noButton);
  fields.Required("findRes", &MessagePanel::findRes);
}

void MessagePanel::OnCreate() {
  if (exit) exit->onClick.Add(this, [] { RaiseClose(); });
  for (const auto& button : {okButton, yesButton, noButton, findRes, exit}) {
    // A panel inside another screen can get its `Init` before it is first shown.
    if (button && std::ranges::count(offered, button) == 0) button->GetNode().SetActive(false);
  }
}

void MessagePanel::Init(std::string_view key) {
  // The key is copied because the view passed in may no longer be valid when the button is
  // clicked.
  Offer(okButton, [key = std::string(key)] {
    RaiseClose();
    core::EventBus::RaiseEvent(&events::IMessageUIHandler::CloseMessage, key);
  });
  Say(key);
}

void MessagePanel::InitSuccess(std::string_view key, const std::vector<std::string>& arguments) {
  Offer(okButton, RaiseClose);
  Say(key, arguments);
}

void MessagePanel::InitError(std::string_view message) {
  Offer(okButton, RaiseClose);
  messageText->SetText(std::string(message));
  UpdateView();
}

void MessagePanel::Init(std::string_view key, Action yesClick, Action noClick,
                        const std::vector<std::string>& arguments) {
  Offer(yesButton, ThenClose(std::move(yesClick)));
  Offer(noButton, ThenClose(std::move(noClick)));
  Say(key, arguments);
}

void MessagePanel::Init(std::string_view key, Action findResClick) {
  Offer(findRes, ThenClose(std::move(findResClick)));
  // OnCreate already makes this button close the box, so it gets no action here; a second one
  // would raise the event twice.
  if (exit) Offer(exit, {});
  Say(key);
}

void MessagePanel::Init(Action yesClick, Action noClick) {
  // Offer adds to a button's listeners, so without clearing them a click would also run the
  // answers of earlier calls.
  yesButton->onClick.Clear();
  noButton->onClick.Clear();
  Offer(yesButton, std::move(yesClick));
  Offer(noButton, std::move(noClick));
  UpdateView();
}

void MessagePanel::UpdateView() {
  if (GetNode().IsActive()) StartRoutine(IEUpdateView());
}

void MessagePanel::Offer(engine::Ref<engine::Button> button, Action action) {
  // A button is listed once however often it is offered, while its actions add up.
  if (std::ranges::count(offered, button) == 0) offered.push_back(button);
  button->GetNode().SetActive(true);
  if (action) button->onClick.Add(this, std::move(action));
}

void MessagePanel::Say(std::string_view key, const std::vector<std::string>& arguments) {
  messageText->SetKey(std::string(key), arguments);
  UpdateView();
}

engine::Routine MessagePanel::IEUpdateView() {
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();  // The text is laid out by then, whenever it was set.
  // A height of 1000 gives a width of 1200, and 999 gives 600; the preferred height is kept.
  const bool isTall = engine::WidgetOf(*messageLayout).Size().y >= kTallBox;
  messageLayout->SetPreferredSize(
      {isTall ? kWideBox : kNarrowBox, messageLayout->PreferredSize().y});
}

}  // namespace ui
