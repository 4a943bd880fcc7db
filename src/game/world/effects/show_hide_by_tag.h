#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Drawable;
}

namespace world {

/// Hides and shows everything that had a tag, and was showing, when the scene started.
class ShowHideByTag : public engine::Component {
 public:
  static void Describe(engine::Fields<ShowHideByTag>& fields);

  void Hide() { SetShown(false); }
  void Show() { SetShown(true); }

 private:
  void Start() override;
  void SetShown(bool value);

  std::vector<engine::Ref<engine::Drawable>> visibleActiveObjects;
  std::string tag;
};

}  // namespace world
