#pragma once

#include <string_view>
#include "engine/scene/component.h"

namespace engine {
class Label;
}  // namespace engine

namespace ui {

/// A short refusal that rises and fades over the game.
class MessageView : public engine::Component {
 public:
  static void Describe(engine::Fields<MessageView>& fields);

  /// `key` is one of the string table "UI". It is dropped within a second of the last one.
  void ShowMessage(std::string_view key);

 private:
  engine::Ref<engine::Label> textTemplate;  ///< Hidden, and with a fade group.
  double lastSpawn = 0;                     ///< In game seconds.
};

}  // namespace ui
