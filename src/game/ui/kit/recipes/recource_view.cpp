/*
 * Fills an icon and its count. InitCost and Clear both go through Init, so a view can be filled,
 * cleared and filled again without leftovers from its last use.
 */
#include "game/ui/kit/recipes/recource_view.h"

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

ENGINE_REGISTER(RecourceView);

void RecourceView::Describe(engine::Fields<RecourceView>& fields) {
  fields.Required("icon", &RecourceView::icon);
  fields.Optional("countView", &RecourceView::countView);
  fields.Required("count", &RecourceView::count);
  fields.Optional("selected", &RecourceView::selected);
}

std::string RecourceView::CostText(int held, int needed, std::string_view enough) {
  constexpr std::string_view kRed = "FF0000";
  // Just the held number is coloured. For 3 of 5 it is red, while 5 of 5 takes the other colour,
  // since an equal amount is enough.
  return fmt::format("<color=#{}>{}</color>/{}", held < needed ? kRed : enough, held, needed);
}

void RecourceView::Init(engine::Ref<engine::Sprite> sprite, std::string text, bool isTrue) {
  icon->SetSprite(sprite);
  // Undoes the transparency that Clear leaves behind.
  icon->GetComponent<engine::FadeGroup>()->SetAlpha(1);
  // Has to come before the text is moved into the label, as it still reads it.
  SetShown(countView, !text.empty());
  count->SetText(std::move(text));
  SetShown(selected, isTrue);
}

void RecourceView::InitCost(engine::Ref<engine::Sprite> sprite, int held, int needed) {
  Init(sprite, CostText(held, needed), held >= needed);
}

void RecourceView::Clear() {
  Init({}, "");
  // Has to follow Init, which sets the alpha to 1.
  icon->GetComponent<engine::FadeGroup>()->SetAlpha(0);
}

}  // namespace ui
