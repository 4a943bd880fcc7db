#include "game/puzzles/virus/views/message_view.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/text/label.h"

namespace puzzles::virus {
namespace {

constexpr float kLifetime = 2;  ///< Seconds.
// Screen units a second. The number climbs about a third of the way to the next cell while it
// drifts aside, slowing as it goes, so that it is read beside the cell that it belongs to.
constexpr float kSideways = 30;
constexpr float kRise = 90;
constexpr float kSlowing = 30;  ///< Each second, the climb loses this much speed.

}  // namespace

ENGINE_REGISTER_AS(MessageView, "VirusMessageView");

void MessageView::Describe(engine::Fields<MessageView>& fields) {
  fields.Required("text", &MessageView::text);
  fields.Required("canvasGroup", &MessageView::canvasGroup);
}

void MessageView::Init(const std::string& value, engine::Color color,
                       std::function<void(MessageView&)> onDestory) {
  text->SetText(value);
  text->SetColor(color);
  GetNode().SetLocalRotation({});
  StartRoutine(IEMove(std::move(onDestory)));
}

engine::Routine MessageView::IEMove(std::function<void(MessageView&)> onDestory) {
  StartRoutine(IEChangeAlpha());
  StartRoutine(IEChagePosition());
  co_await engine::Seconds(kLifetime);
  if (onDestory) onDestory(*this);
  GetNode().Destroy();
}

engine::Routine MessageView::IEChangeAlpha() {
  for (float elapsed = 0; elapsed < kLifetime; elapsed += engine::DeltaTime()) {
    canvasGroup->SetAlpha(1 - elapsed / kLifetime);
    co_await engine::NextFrame();
  }
  canvasGroup->SetAlpha(0);
}

engine::Routine MessageView::IEChagePosition() {
  const float side = engine::RandomRange(0.0f, 1.0f) >= 0.5f ? -1 : 1;
  const engine::Vector3 start = GetNode().LocalPosition();
  for (float elapsed = 0;; elapsed += engine::DeltaTime()) {
    const float lift = (kRise - kSlowing * elapsed) * elapsed;
    GetNode().SetLocalPosition(start + engine::Vector3(side * kSideways * elapsed, lift, 0));
    co_await engine::NextFrame();
  }
}

}  // namespace puzzles::virus
