#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"

namespace ui {

/// Spins a wheel, and fades its node's group in after a moment, so that a short wait shows nothing.
class WaitSign : public engine::Component {
 public:
  static void Describe(engine::Fields<WaitSign>& fields) {
    fields.Required("wheel", &WaitSign::wheel);
  }

 private:
  static constexpr float kDelaySeconds = 0.25f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kDegreesPerSecond = -200;

  void OnEnable() override {
    age = 0;
    Update();
  }

  void Update() override {
    GetComponent<engine::FadeGroup>()->SetAlpha((age - kDelaySeconds) / kFadeSeconds);
    wheel->SetLocalRotation(engine::Euler(0, 0, age * kDegreesPerSecond));
    age += engine::DeltaTime();
  }

  engine::Ref<engine::Node> wheel;
  float age = 0;  ///< Seconds since it was shown.
};

ENGINE_REGISTER(WaitSign);

}  // namespace ui
