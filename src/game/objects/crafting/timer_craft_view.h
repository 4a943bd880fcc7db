#pragma once

#include "engine/scene/component.h"

namespace engine {
class FadeGroup;
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace objects {

/// A timer that stands in the world over a machine, and shows what it is making.
class TimerCraftView : public engine::Component {
 public:
  static void Describe(engine::Fields<TimerCraftView>& fields);

  /// Shows it with the timer at its start.
  void Show(engine::Ref<engine::Sprite> sprite, int itemCount);
  void SetCompleted(bool showTimer, bool showCompleted);
  /// `value` of `maxValue` seconds have passed.
  void UpdateView(float value, float maxValue);
  void Hide();

 private:
  void Update() override;
  engine::FadeGroup& CanvasGroup() const;

  engine::Ref<engine::Picture> icon;
  engine::Ref<engine::Label> count;
  engine::Ref<engine::Node> completed;  ///< The mark of a finished job.
  engine::Ref<engine::Node> timerRoot;
  engine::Ref<engine::Label> timer;
  engine::Ref<engine::Picture> fill;
  bool rotateToCamera = true;
};

}  // namespace objects
