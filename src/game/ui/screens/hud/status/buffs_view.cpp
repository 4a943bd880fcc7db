/*
 * Shows running buffs as icons whose fill shrinks with time. BuffsView turns an announcement into
 * a copy of its template, or refreshes the copy that already shows it. From then on a BuffView
 * runs alone: it redraws about once a second and destroys its own node when the time is up, and
 * BuffsView drops the dead reference at the next announcement.
 */
#include <algorithm>
#include <vector>

#include "engine/base/fields/fields.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "game/core/event_bus.h"
#include "game/core/events/status_handlers.h"
#include "game/core/time/time_tick.h"
#include "game/events/hud_handlers.h"

namespace ui {

using engine::Ref;

/// A food at work, in a ring that drains. It removes itself when the time is up.
class BuffView : public engine::Component {
 public:
  static void Describe(engine::Fields<BuffView>& fields) {
    fields.Required("image", &BuffView::image);
    fields.Required("fillImage", &BuffView::fillImage);
  }

  void Init(Ref<engine::Sprite> sprite, engine::DateTime start, float seconds) {
    image->SetSprite(sprite);
    startDate = start;
    maxTime = seconds;
    UpdateFill();
  }

  // All three values must match exactly, so the same food started again at another time gets an
  // icon of its own.
  bool Shows(Ref<engine::Sprite> sprite, engine::DateTime start, float seconds) const {
    return image->GetSprite() == sprite && startDate == start && maxTime == seconds;
  }

  void UpdateFill() {
    timer = 0;
    // Measured from the start date rather than summed up per frame, so a buff announced late still
    // shows the right share. After 15 of 60 seconds the fill is 0.75.
    const auto elapsed = static_cast<float>((core::TimeTick::Now() - startDate).TotalSeconds());
    fillImage->SetFillAmount(1 - engine::InverseLerp(0, maxTime, elapsed));
    if (elapsed >= maxTime) GetNode().Destroy();
  }

 private:
  static constexpr float kRefreshSeconds = 1;

  void Update() override {
    timer += engine::DeltaTime();
    if (timer > kRefreshSeconds) UpdateFill();
  }

  Ref<engine::Picture> image;
  Ref<engine::Picture> fillImage;
  engine::DateTime startDate;
  float maxTime = 0;  ///< Seconds.
  float timer = 0;    ///< Seconds since the last refresh.
};

ENGINE_REGISTER(BuffView);

/// One icon for each running buff, however often it is announced.
class BuffsView : public engine::Component, public core::IBuffChangeHundler {
 public:
  static void Describe(engine::Fields<BuffsView>& fields) {
    fields.Required("buffViewTemplate", &BuffsView::buffViewTemplate);
  }

 private:
  void OnCreate() override {
    buffViewTemplate->GetNode().SetActive(false);
    core::EventBus::Subscribe(this);
  }

  void ShowBuff(Ref<engine::Sprite> sprite, engine::DateTime startDate, float maxTime) override {
    // An expired view has destroyed itself, and its reference then tests false; it has to go
    // before Shows is called on it.
    std::erase_if(buffViews, [](Ref<BuffView> view) { return !view; });
    for (const Ref<BuffView> view : buffViews) {
      if (view->Shows(sprite, startDate, maxTime)) return view->UpdateFill();
    }
    const auto view = engine::Instantiate(buffViewTemplate, buffViewTemplate->GetNode().Parent());
    view->Init(sprite, startDate, maxTime);
    view->GetNode().SetActive(true);
    buffViews.push_back(view);
  }

  Ref<BuffView> buffViewTemplate;
  std::vector<Ref<BuffView>> buffViews;
};

ENGINE_REGISTER(BuffsView);

}  // namespace ui
