/*
 * Redraws the text with another number of dots after each wait, and translates it anew each time.
 */
#include "game/ui/kit/widgets/text_process_with_dots.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"

namespace ui {

namespace {

constexpr int kMostDots = 3;

}  // namespace

ENGINE_REGISTER(TextProcessWithDots);

void TextProcessWithDots::Describe(engine::Fields<TextProcessWithDots>& fields) {
  fields.Required("localisationKey", &TextProcessWithDots::localisationKey).KeyOf("UI");
  fields.Optional("timeAwait", &TextProcessWithDots::timeAwait);
}

// A negative count gives no dots; as an unsigned length it would be huge.
std::string TextProcessWithDots::GetDots(int count) { return std::string(std::max(count, 0), '.'); }

void TextProcessWithDots::Update() {
  elapsed += engine::DeltaTime();
  if (elapsed < timeAwait) return;
  // The excess is dropped, so a long frame still makes one step.
  elapsed = 0;
  // Goes from 1 to 2 to 3, and then 3 % 3 + 1 leads back to 1.
  dots = dots % kMostDots + 1;
  Show();
}

void TextProcessWithDots::Show() {
  GetComponent<engine::Label>()->SetText(engine::Translate("UI", localisationKey) + GetDots(dots));
}

}  // namespace ui
