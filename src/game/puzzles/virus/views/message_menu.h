#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace puzzles::virus {

/// The virus board's question before an item is used: OK does it, the close button does not.
class MessageMenu : public engine::Component {
 public:
  static void Describe(engine::Fields<MessageMenu>& fields);

  /// Shows `text`. OK runs only the `onClick` of the last call.
  void ShowMessage(const std::string& text, std::function<void()> onClick);

 private:
  void OnCreate() override;
  void Hide();

  engine::Ref<engine::Label> lable;
  engine::Ref<engine::Button> ok;
  engine::Ref<engine::Button> close;
};

}  // namespace puzzles::virus
