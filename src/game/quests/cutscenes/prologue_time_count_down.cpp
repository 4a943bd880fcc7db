#include "engine/base/fields/fields.h"
#include "engine/base/values/date_time.h"
#include "engine/widgets/text/label.h"

#include <fmt/format.h>

namespace quests {

/// The clock in the bunker that counts the hours that are left. It shows zero once they are up.
class PrologueTimeCountDown : public engine::Component {
 public:
  static void Describe(engine::Fields<PrologueTimeCountDown>& fields) {
    fields.Optional("countdown", &PrologueTimeCountDown::countdown);
    fields.Required("textMesh", &PrologueTimeCountDown::textMesh);
    fields.Action("StartCountdown", &PrologueTimeCountDown::StartCountdown);
  }

  void StartCountdown() { started = true; }

 private:
  void Start() override { Show(); }

  void Update() override {
    if (!started) return;
    countdown -= engine::DeltaTime();
    Show();
  }

  void Show() {
    const auto left = engine::TimeSpan::FromSeconds(std::max(countdown, 0.0));
    textMesh->SetText(fmt::format("{:02}:{:02}:{:02}", engine::FloorToInt(left.TotalHours()),
                                  left.Minutes(), left.Seconds()));
  }

  double countdown = 48 * 3600;  ///< Seconds. A float of this size would lose short frames.
  engine::Ref<engine::Label> textMesh;
  bool started = false;
};

ENGINE_REGISTER(PrologueTimeCountDown);

}  // namespace quests
