#pragma once

#include "engine/scene/component.h"

namespace engine {
class FadeGroup;
class Picture;
}  // namespace engine

namespace characters::robots {

/// The sign above a guard robot: a gauge that fills while the robot notices the player, and an
/// alarm once it is full.
class AttentionScaleView : public engine::Component {
 public:
  static void Describe(engine::Fields<AttentionScaleView>& fields);

  /// Nothing at 0; the gauge filled by `attention` ÷ `attentionMax` while it is between; the alarm
  /// alone at `attentionMax`, or below 0.
  void UpdateView(float attention, float attentionMax);

 private:
  engine::Ref<engine::FadeGroup> attentionView;
  engine::Ref<engine::Picture> attentionFill;  ///< Inside `attentionView`.
  engine::Ref<engine::FadeGroup> moveView;
};

}  // namespace characters::robots
