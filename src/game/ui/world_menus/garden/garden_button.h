#pragma once

#include <functional>

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Picture;
}  // namespace engine

namespace objects {
class LevelGrid;
class MiniGardendedObject;
}  // namespace objects

namespace player {
class PlayerController;
}

namespace ui {

class GardenMenu;

/// A tool of the garden zone's row. Once chosen, it acts on the plot at each point of the ground
/// that the player taps or strokes.
class AbstractGardenButton : public engine::Component {
 public:
  static void Describe(engine::Fields<AbstractGardenButton>& fields);

  engine::Signal<engine::Ref<AbstractGardenButton>> OnClick;  ///< Its button has been tapped.

  virtual void SetSelected(bool value);
  virtual void Init(GardenMenu& gardenMenu, engine::Ref<player::PlayerController> player);
  /// A stroke has passed over `position`, a point of the ground.
  virtual void OnDragClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                                 objects::LevelGrid& grid) = 0;
  /// A tap at `position`.
  virtual void OnPointerClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                                    objects::LevelGrid& grid) = 0;
  /// The garden mode ends.
  virtual void OnLeave() {}

  /// A finger has landed, and a stroke may begin: the tool may say again why it cannot act.
  void BeginGesture() { hasRefused = false; }

 protected:
  void OnCreate() override;

  /// The plot that holds the cell at a point, if any.
  static engine::Ref<objects::MiniGardendedObject> PlotAt(engine::Vector3 position,
                                                          objects::LevelGrid& grid);
  /// Every ripe plant of the plot goes into the player's bag, as far as it fits.
  void Harvest(objects::MiniGardendedObject& plot) const;
  /// Tells the player why the tool cannot act, once a gesture: a stroke meets many plots, and each
  /// message would offer to find the same thing again.
  void Refuse(const std::function<void()>& say);

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Picture> icon;
  engine::Ref<engine::Node> selectedGo;  ///< Shown while it is the chosen tool.
  engine::Ref<player::PlayerController> playerController;

 private:
  void RaiseClick();

  bool hasRefused = false;  ///< Within this gesture.
};

}  // namespace ui
