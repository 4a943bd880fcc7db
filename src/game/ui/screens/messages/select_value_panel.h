#pragma once

#include <functional>
#include <string_view>
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace ui {

/// Asks for a whole number.
class SelectValuePanel : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<SelectValuePanel>& fields);

  /// `key` is the question, in the string table "UI". `callback` gets the answer.
  void Init(std::string_view key, int min, int max, std::function<void(int)> callback);

 private:
  void ValueChanged(float value);

  engine::Ref<engine::Label> messageText;
  engine::Ref<engine::Label> countText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> plusButton;
  engine::Ref<engine::Button> minusButton;
};

}  // namespace ui
