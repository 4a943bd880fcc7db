#pragma once

#include "game/events/target.h"
#include "game/ui/screens/hud/markers/marker_view.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace ui {

/// The marker of something that takes time, or waits for the player.
class TargetView : public MarkerView {
 public:
  static void Describe(engine::Fields<TargetView>& fields);

  const std::string& ID() const { return target.ID; }
  const events::Target& Target() const { return target; }
  engine::Ref<engine::Node> Marked() const override { return target.Transform; }

  /// For a new marker, which still shows its authored icon.
  void Init(const events::Target& newTarget);
  void UpdateView(const events::Target& newTarget);

 private:
  engine::Vector3 Offset() const override { return target.Offset; }

  engine::Ref<engine::Picture> icon;
  engine::Ref<engine::Picture> fillImage;
  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::Label> countText;
  engine::Ref<engine::Node> error;

  engine::Ref<engine::Sprite> defoultSprite;  ///< The authored icon, for a target without one.
  events::Target target;
};

}  // namespace ui
