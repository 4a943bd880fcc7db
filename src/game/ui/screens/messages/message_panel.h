#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class LayoutSize;
}  // namespace engine

namespace ui {

/// The message box. Each `Init` adds its buttons and their actions to those already there. A `key`
/// is one of the string table "UI", and an empty action is skipped.
class MessagePanel : public AbstractMenuUI {
 public:
  using Action = std::function<void()>;

  static void Describe(engine::Fields<MessagePanel>& fields);

  // With an OK button.
  void Init(std::string_view key);
  void InitSuccess(std::string_view key, const std::vector<std::string>& arguments);
  void InitError(std::string_view message);  ///< A finished sentence.

  /// A question.
  void Init(std::string_view key, Action yesClick, Action noClick,
            const std::vector<std::string>& arguments = {});
  /// Something is missing, and `findResClick` leads the player to it.
  void Init(std::string_view key, Action findResClick);
  /// For a panel that is part of another screen: it keeps its text, forgets its earlier answers and
  /// does not close itself.
  void Init(Action yesClick, Action noClick);

  /// Widens the box if its text is very long.
  void UpdateView() override;

 private:
  void OnCreate() override;
  void Offer(engine::Ref<engine::Button> button, Action action);
  void Say(std::string_view key, const std::vector<std::string>& arguments = {});
  engine::Routine IEUpdateView();

  engine::Ref<engine::Label> messageText;
  engine::Ref<engine::LayoutSize> messageLayout;
  engine::Ref<engine::Button> exit;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;
  engine::Ref<engine::Button> findRes;
  std::vector<engine::Ref<engine::Button>> offered;  ///< Those that an `Init` has shown.
};

}  // namespace ui
