/*
 * Spawns short texts that climb and fade out, at most one per second of game time.
 */
#include "game/ui/screens/messages/message_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/text/label.h"

namespace ui {

namespace {

constexpr double kPauseSeconds = 1;
constexpr float kLifeSeconds = 2;
constexpr float kRise = 100;

engine::Routine RiseAndFade(engine::Ref<engine::FadeGroup> text) {
  const engine::Vector3 start = text->GetNode().Position();
  for (float elapsed = 0; elapsed < kLifeSeconds; elapsed += engine::DeltaTime()) {
    // Halfway, after 1 of 2 seconds, the text has an alpha of 0.5 and stands 50 units from its
    // start.
    const float progress = elapsed / kLifeSeconds;
    text->SetAlpha(1 - progress);
    text->GetNode().SetPosition(start + engine::kUp * (kRise * progress));
    co_await engine::NextFrame();
  }
  text->GetNode().Destroy();
}

}  // namespace

ENGINE_REGISTER(MessageView);

void MessageView::Describe(engine::Fields<MessageView>& fields) {
  fields.Required("textTemplate", &MessageView::textTemplate);
}

void MessageView::ShowMessage(std::string_view key) {
  // After a text at 10.0 seconds, one at 10.9 is dropped and one at 11.0 appears; a dropped one
  // doesn't prolong the pause.
  if (engine::GameTime() < lastSpawn + kPauseSeconds) return;
  lastSpawn = engine::GameTime();

  const auto text = engine::Instantiate(textTemplate, textTemplate->GetNode().Parent());
  text->SetKey(std::string(key));
  text->GetNode().SetActive(true);
  StartRoutine(RiseAndFade(text->GetComponent<engine::FadeGroup>()));
}

}  // namespace ui
