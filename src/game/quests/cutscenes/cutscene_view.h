#pragma once

#include "engine/base/objects/object.h"

namespace quests {

class Cutscene;

/// The screen that lies over a cutscene while it plays. The screens fill it in.
class ICutsceneView {
 public:
  virtual ~ICutsceneView() = default;
  virtual void Show(engine::Ref<Cutscene> shown) = 0;
  virtual void Hide() = 0;
};

}  // namespace quests
