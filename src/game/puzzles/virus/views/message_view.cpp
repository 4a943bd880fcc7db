#include "game/puzzles/virus/views/message_view.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/text/label.h"

namespace puzzles::virus {
namespace {

constexpr float kLifetime = 2;  ///< Seconds.
constexpr float kSideways = 5;  ///< Screen units a frame, at first.
constexpr float kUpward = 2.5f;
constexpr float kFall = 10;  ///< How quickly the upward speed goes, a second.
constexpr float kFramesASecond = 30;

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
  engine::Vector3 direction(engine::RandomRange(0.0f, 1.0f) >= 0.5f ? -1 : 1, 0, 0);
  direction.x *= kSideways;
  direction.y = kUpward;
  for (;;) {
    const float step = engine::DeltaTime();
    GetNode().SetLocalPosition(GetNode().LocalPosition() +
                               direction * std::min(1.0f, step * kFramesASecond));
    direction.y -= step * kFall;
    co_await engine::NextFrame();
  }
}

}  // namespace puzzles::virus
