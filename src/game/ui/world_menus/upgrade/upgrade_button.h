#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace objects {
class InteractiveObject;
}

namespace ui {

/// The button by which a screen offers to upgrade its object. It pulses while a quest wants that.
class UpgradeButton : public engine::Component {
 public:
  static void Describe(engine::Fields<UpgradeButton>& fields);

  /// Whether the current quest asks to upgrade the object, or for an item that only a higher level
  /// of it makes.
  static bool IsActiveUpgradeQuest(engine::Ref<objects::InteractiveObject> interactiveObject);

  /// Replaces any earlier action.
  void Init(engine::Ref<objects::InteractiveObject> interactiveObject,
            std::function<void()> onClick);
  void SetActiveAnimation(bool value);

 private:
  engine::Ref<engine::Node> animationGO;  ///< The pulse.
  engine::Ref<engine::Button> button;     ///< By default the one on this node.
};

}  // namespace ui
