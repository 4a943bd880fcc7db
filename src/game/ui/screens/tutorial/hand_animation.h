#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class FadeGroup;
}

namespace ui {

/// The pointing hand of a lesson, over and over: "IsClick" taps, and "IsPress" presses and holds.
/// It moves its own node, so that its parent can stand where the finger points, and spreads a ring,
/// a sibling of the hand, where the finger touches.
class HandAnimation : public engine::Component {
 public:
  static void Describe(engine::Fields<HandAnimation>& fields);

  /// Starts the motion of that name from its beginning; other names are ignored.
  void SetTrigger(std::string_view name);

  bool IsPressing() const { return isPress; }
  /// How far off the fingertip it rests between touches.
  float Lift() const { return lift; }

 private:
  void OnCreate() override;
  void Update() override;

  engine::Ref<engine::Node> ripple;  ///< The ring under the fingertip.
  engine::Ref<engine::FadeGroup> rippleGroup;
  float clickPeriod = 1.3f;  ///< Seconds for a tap and the rest after it.
  float pressPeriod = 2.4f;  ///< Seconds for a press, its hold and the rest after it.
  float lift = 46;           ///< How far off the finger rests, in screen units.

  bool isPress = false;
  float time = 0;
};

}  // namespace ui
