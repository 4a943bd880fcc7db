#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class FadeGroup;
class Sprite;
class Widget;
}  // namespace engine

namespace ui {

/// A strip of icons that slides out above a tool, to choose one of them: a seed or a fertilizer.
/// Those that the player cannot use now are grey, but may still be chosen.
class GardenScrollSelectView : public engine::Component {
 public:
  static void Describe(engine::Fields<GardenScrollSelectView>& fields);

  struct ActiveSprite {
    engine::Ref<engine::Sprite> sprite;
    bool active = false;
  };
  /// With the index of the chosen entry and its icon.
  using Choice = std::function<void(int, engine::Ref<engine::Sprite>)>;

  void Init(std::vector<ActiveSprite> entries, Choice choice);
  void Open();
  void Close();
  bool IsOpen() const { return isOpen; }

 private:
  void OnCreate() override;

  engine::Ref<engine::Button> prefabView;  ///< One entry, with its `Picture` on a child "Icon".
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::Widget> selectButtonRect;  ///< It turns over while the strip is out.
  engine::Ref<engine::FadeGroup> selectCanvasGroup;

  bool isOpen = false;
  std::vector<ActiveSprite> sprites;
  std::vector<engine::Ref<engine::Button>> slots;
  Choice onClick;
};

}  // namespace ui
