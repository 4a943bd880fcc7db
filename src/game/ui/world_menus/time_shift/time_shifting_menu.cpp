#include <functional>
#include <limits>

#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/time/time_game.h"
#include "game/events/object_menu_handlers.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

using engine::Ref;

namespace {

constexpr float kBoostSeconds = 0.5f;  ///< Between two steps of the speed.
constexpr float kBoostRate = 25;
constexpr float kCalendarBoost = 5;  ///< The calendar gains speed this much faster than the clock.
constexpr float kYearsBack = 10;

constexpr const char* kFailureKeys[] = {"PowerFailure", "AutomationFailure", "EmergencyShutdown"};
constexpr double kFailureSeconds = 1;
constexpr double kSilenceSeconds = 2;

}  // namespace

/// Covers a journey through time with a clock that runs backwards, ever faster. On a long journey a
/// calendar follows, and then the machine breaks down.
class TimeShiftingMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<TimeShiftingMenu>& fields) {
    fields.Required("timerText", &TimeShiftingMenu::timerText);
    fields.Required("errorGo", &TimeShiftingMenu::errorGo);
    fields.Required("errorText", &TimeShiftingMenu::errorText);
  }

  /// `finish`, which may be empty, runs when the screen closes.
  void Init(bool isLong, std::function<void()> finish) {
    isLongTime = isLong;
    onFinish = std::move(finish);
  }

  void Exit() {
    stop = true;
    if (onFinish) onFinish();
    core::EventBus::RaiseEvent(&events::ITimeShiftHandler::OnHideTimeShift);
  }

 private:
  void Update() override {
    if (stop) return;
    if (dateTime.TotalSeconds() <= 0 && !isLongTime) {
      timerText->SetText("");
      return Exit();
    }
    WindBack(factorTime * engine::DeltaTime());
    GainSpeed();
    if (longTimeGame.Year() > -kYearsBack) return;
    stop = true;
    StartRoutine(BreakDown());
  }

  void WindBack(float amount) {
    if (dateTime.TotalSeconds() > 0) {
      dateTime.InverseTick(amount);
      if (dateTime.TotalSeconds() >= 0) timerText->SetText(dateTime.ToString());
    } else {
      longTimeGame.InverseTick(amount);
      timerText->SetText(longTimeGame.ToString());
    }
  }

  void GainSpeed() {
    timeStartBoost -= engine::DeltaTime();
    if (timeStartBoost > 0) return;
    timeStartBoost = kBoostSeconds;
    const float boost = isLongTime && dateTime.TotalSeconds() < 0 ? kCalendarBoost : 1;
    factorTime += boost * factorTime * engine::DeltaTime() * kBoostRate;
    factorTime = engine::Clamp(factorTime, 1.0f, std::numeric_limits<float>::max());
  }

  engine::Routine BreakDown() {
    timerText->SetText("");
    errorGo->SetActive(true);
    for (const char* key : kFailureKeys) {
      errorText->SetKey(key);
      co_await engine::RealSeconds(kFailureSeconds);
    }
    errorGo->SetActive(false);
    co_await engine::RealSeconds(kSilenceSeconds);
    Exit();
  }

  Ref<engine::Label> timerText;
  Ref<engine::Node> errorGo;
  Ref<engine::Label> errorText;
  core::TimeGame dateTime{23, 59, 59};
  core::GlobalLongTimeGame longTimeGame;
  std::function<void()> onFinish;
  float factorTime = 1;      ///< Seconds of the clock, or days of the calendar, in each second.
  float timeStartBoost = 3;  ///< Seconds until the next step of the speed.
  bool isLongTime = true;
  bool stop = false;
};

ENGINE_REGISTER(TimeShiftingMenu);
const bool kIsAdded = MenuCalls<&events::ITimeShiftHandler::OnShowTimeShift,
                                &events::ITimeShiftHandler::OnHideTimeShift, TimeShiftingMenu,
                                Controls::Untouched>::Add();

}  // namespace ui
