/*
 * Moves the animated components each frame, one pass after the other, from a list that components
 * join through `SetAnimating`. Stopping only lowers a flag; the sweep at the end of `Animate`
 * takes the component out, so stopping and starting again within a frame leaves a single entry.
 */
#include "engine/animation/animated.h"

#include "engine/base/log.h"
#include "engine/scene/system.h"

namespace engine {

class AnimationSystem : public System {
 public:
  void Add(Animated& animated) {
    if (!std::exchange(animated.isKnownToSystem, true)) moving.push_back(&animated);
  }

  void Animate() override {
    Run(Animated::Pass::Figures);
    Run(Animated::Pass::Timelines);
    std::erase_if(moving, [](const Ref<Animated>& animated) {
      if (animated) animated->isKnownToSystem = animated->isAnimating;
      return !animated || !animated->isAnimating;
    });
  }

 private:
  void Run(Animated::Pass pass) {
    // By index, since an event may start another animation.
    for (size_t index = 0; index < moving.size(); ++index) {
      Animated* animated = moving[index].Get();
      if (!animated || animated->GetPass() != pass) continue;
      // A disabled component is skipped but keeps its place in the list, and moves on once it is
      // enabled again.
      if (!animated->isAnimating || !animated->IsActiveAndEnabled()) continue;
      try {
        animated->Animate();
      } catch (const std::exception& failure) {
        LogError("{} (animation): {}", animated->GetNode().Path(), failure.what());
      }
    }
  }

  std::vector<Ref<Animated>> moving;
};

void Animated::SetAnimating(bool value) {
  isAnimating = value;
  if (value) GetSystem<AnimationSystem>().Add(*this);
}

}  // namespace engine
