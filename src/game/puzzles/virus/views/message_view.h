#pragma once

#include <functional>
#include <string>

#include "engine/base/values/color.h"
#include "engine/scene/component.h"

namespace engine {
class FadeGroup;
class Label;
}  // namespace engine

namespace puzzles::virus {

/// A number that rises from a cell of the virus board, drifting aside, and fades, in two seconds.
class MessageView : public engine::Component {
 public:
  static void Describe(engine::Fields<MessageView>& fields);

  /// `onDestory` hears of it just before it goes.
  void Init(const std::string& value, engine::Color color,
            std::function<void(MessageView&)> onDestory);

 private:
  engine::Routine IEMove(std::function<void(MessageView&)> onDestory);
  engine::Routine IEChangeAlpha();
  engine::Routine IEChagePosition();

  engine::Ref<engine::Label> text;
  engine::Ref<engine::FadeGroup> canvasGroup;
};

}  // namespace puzzles::virus
