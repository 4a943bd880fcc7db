#include "game/ui/screens/tutorial/hand_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"

namespace ui {
namespace {

/// From 0 to 1 between `from` and `to`, eased at both ends.
float Ease(float time, float from, float to) {
  const float share = std::clamp((time - from) / (to - from), 0.0f, 1.0f);
  return share * share * (3 - 2 * share);
}

}  // namespace

ENGINE_REGISTER(HandAnimation);

void HandAnimation::Describe(engine::Fields<HandAnimation>& fields) {
  fields.Required("ripple", &HandAnimation::ripple);
  fields.Optional("clickPeriod", &HandAnimation::clickPeriod);
  fields.Optional("pressPeriod", &HandAnimation::pressPeriod);
  fields.Optional("lift", &HandAnimation::lift);
}

void HandAnimation::OnCreate() { rippleGroup = ripple->GetOrAdd<engine::FadeGroup>(); }

void HandAnimation::SetTrigger(std::string_view name) {
  if (name != "IsClick" && name != "IsPress") return;
  isPress = name == "IsPress";
  time = 0;
}

void HandAnimation::Update() {
  const float period = isPress ? pressPeriod : clickPeriod;
  time = std::fmod(time + engine::DeltaTime(), period);
  const float phase = time / period;

  // How far down the finger is, from 0 (resting off the element) to 1 (touching it), and how long
  // since it touched, as a share of the motion.
  float down = 0;
  float touched = -1;
  if (isPress) {
    down = Ease(phase, 0.05f, 0.2f) * (1 - Ease(phase, 0.7f, 0.82f));
    if (phase >= 0.2f && phase < 0.82f) touched = (phase - 0.2f) / 0.62f;
  } else {
    down = Ease(phase, 0.1f, 0.3f) * (1 - Ease(phase, 0.36f, 0.58f));
    if (phase >= 0.3f && phase < 0.75f) touched = (phase - 0.3f) / 0.45f;
  }

  const float off = lift * (1 - down);
  GetNode().SetLocalPosition(engine::Vector3(off * 0.6f, -off, 0));
  GetNode().SetLocalScale(engine::Vector3(1.08f - 0.12f * down));

  // A tap spreads one quick ring; a hold keeps a ring swelling under the finger until it lifts.
  const float spread = touched < 0 ? 0 : touched;
  ripple->SetLocalScale(engine::Vector3(isPress ? 0.6f + 0.5f * spread : 0.5f + 0.9f * spread));
  rippleGroup->SetAlpha(touched < 0 ? 0 : (isPress ? 0.9f : 1 - spread));
}

}  // namespace ui
