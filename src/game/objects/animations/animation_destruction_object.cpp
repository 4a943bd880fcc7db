/*
 * Moves a node into the ground over a number of frames, and reports the end to the caller of the
 * destruction.
 */
#include "game/objects/animations/animation_destruction_object.h"

#include "engine/base/fields/fields.h"

namespace objects {
namespace {

constexpr float kSinkDepth = 2;
constexpr float kSinkSeconds = 1;

}  // namespace

ENGINE_REGISTER(AnimationDestructionObject);

engine::Routine SinkIntoGround(engine::Ref<engine::Node> node) {
  // Both ends are fixed before the first frame, so each position follows from the elapsed time and
  // frame errors do not add up.
  const engine::Vector3 start = node->Position();
  const engine::Vector3 end = start - engine::kUp * kSinkDepth;
  for (float elapsed = 0; elapsed < kSinkSeconds; elapsed += engine::DeltaTime()) {
    node->SetPosition(engine::Lerp(start, end, elapsed / kSinkSeconds));
    co_await engine::NextFrame();
  }
}

engine::Routine AnimationDestructionObject::IEDead(std::function<void()> onEnd) {
  co_await SinkIntoGround(&GetNode());
  if (onEnd) onEnd();
}

}  // namespace objects
