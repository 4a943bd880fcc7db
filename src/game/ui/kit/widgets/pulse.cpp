#include <numbers>

#include "engine/base/fields/fields.h"
#include "engine/scene/component.h"

namespace ui {

/// Lets a widget swell and shrink, to draw the eye.
class Pulse : public engine::Component {
 public:
  static void Describe(engine::Fields<Pulse>& fields) {
    fields.Optional("swell", &Pulse::swell);
    fields.Optional("period", &Pulse::period);
  }

 private:
  void Update() override {
    phase = std::fmod(phase + engine::DeltaTime() / period, 1.0f);
    const float wave = std::sin(phase * std::numbers::pi_v<float>);
    GetNode().SetLocalScale(engine::Vector3(1 + swell * wave * wave));
  }

  float swell = 0.1f;  ///< The share of its size that it gains.
  float period = 1;    ///< Seconds.
  float phase = 0;
};

ENGINE_REGISTER(Pulse);

}  // namespace ui
