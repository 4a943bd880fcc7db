/*
 * Starts and stops a building's optional timeline, clip and extra nodes together, so that they
 * agree on whether work is going on.
 */
#include "game/objects/animations/animation_interactive_object.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/base/fields/fields.h"

namespace objects {

ENGINE_REGISTER(AnimationInteractiveObject);

void AnimationInteractiveObject::Describe(engine::Fields<AnimationInteractiveObject>& fields) {
  fields.Optional("animationoObjects", &AnimationInteractiveObject::animationoObjects);
}

void AnimationInteractiveObject::StartAnimation() {
  if (const auto timeline = GetComponent<engine::Timeline>()) timeline->Play();
  if (const auto clip = GetComponent<engine::ClipPlayer>()) clip->Play();
  ShowObjects(true);
}

void AnimationInteractiveObject::StartAnimation(float startTime, float time) {
  const auto timeline = GetComponent<engine::Timeline>();
  if (!timeline) return;
  // A timeline of 2 seconds stretched to a `time` of 4 runs at speed 0.5. The lower bound of one
  // fixed step keeps a `time` of zero from dividing by zero.
  const float speed = timeline->Duration() / std::max(time, engine::kFixedStep);
  timeline->SetSpeed(speed);
  // `startTime` counts in stretched seconds and has to be scaled: at speed 0.5, a start of 1
  // second seeks to 0.5.
  if (startTime > 0) timeline->Seek(startTime * speed);
  timeline->Play();
  ShowObjects(true);
}

void AnimationInteractiveObject::StopAnimation() {
  if (const auto timeline = GetComponent<engine::Timeline>()) timeline->Pause();
  if (const auto clip = GetComponent<engine::ClipPlayer>()) clip->Stop();
  ShowObjects(false);
}

void AnimationInteractiveObject::OnDestoyed(std::function<void()> onEnd) {
  // There is no destruction to play, so the caller goes on at once, within this same call.
  if (onEnd) onEnd();
}

void AnimationInteractiveObject::ShowObjects(bool value) {
  for (const engine::Ref<engine::Node>& object : animationoObjects) {
    if (object) object->SetActive(value);
  }
}

}  // namespace objects
