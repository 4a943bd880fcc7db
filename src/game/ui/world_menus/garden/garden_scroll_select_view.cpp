/*
 * Builds a strip of icon buttons from a list of entries and reports the one that is clicked. Init
 * stores the entries and the callback, Open makes one slot for each entry, and Close destroys the
 * slots again. Clicking a slot also closes the strip, while the select button toggles it.
 */
#include "game/ui/world_menus/garden/garden_scroll_select_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/widget.h"

namespace ui {
namespace {

constexpr float kTurnedOver = 180;  ///< Degrees.

}  // namespace

using engine::Ref;

ENGINE_REGISTER(GardenScrollSelectView);

void GardenScrollSelectView::Describe(engine::Fields<GardenScrollSelectView>& fields) {
  fields.Required("prefabView", &GardenScrollSelectView::prefabView);
  fields.Required("selectButton", &GardenScrollSelectView::selectButton);
  fields.Required("selectButtonRect", &GardenScrollSelectView::selectButtonRect);
  fields.Required("selectCanvasGroup", &GardenScrollSelectView::selectCanvasGroup);
}

void GardenScrollSelectView::OnCreate() {
  // The pattern stays hidden and is only copied; Open activates each copy once it is filled in.
  prefabView->GetNode().SetActive(false);
  selectButton->onClick.Add(this, [this] { isOpen ? Close() : Open(); });
}

void GardenScrollSelectView::Init(std::vector<ActiveSprite> entries, Choice choice) {
  sprites = std::move(entries);
  onClick = std::move(choice);
  Close();
}

void GardenScrollSelectView::Open() {
  // Clears the slots of an earlier Open, so that opening twice does not double the strip.
  Close();
  isOpen = true;
  engine::Node& pattern = prefabView->GetNode();
  for (std::size_t index = 0; index < sprites.size(); ++index) {
    const Ref<engine::Button> slot =
        slots.emplace_back(engine::Instantiate(prefabView, pattern.Parent()));
    slot->GetNode().SetName(pattern.Name() + std::to_string(index + 1));
    const ActiveSprite& entry = sprites[index];
    const Ref<engine::Picture> image = slot->GetNode().Find("Icon")->Get<engine::Picture>();
    image->SetSprite(entry.sprite);
    image->SetGreyAmount(entry.active ? 0 : 1);
    slot->onClick.Add(this, [this, index] {
      // Held by value, so the icon outlasts a callback that replaces the entries through Init.
      const Ref<engine::Sprite> sprite = sprites.at(index).sprite;
      if (onClick) onClick(static_cast<int>(index), sprite);
      Close();
    });
    slot->GetNode().SetActive(true);
  }
  selectButtonRect->GetNode().SetLocalRotation(engine::Euler(0, 0, kTurnedOver));
  // With no entries the group stays hidden, yet isOpen is true, so the next click closes.
  selectCanvasGroup->SetShown(!slots.empty());
}

void GardenScrollSelectView::Close() {
  selectButtonRect->GetNode().SetLocalRotation(engine::Euler(0, 0, 0));
  isOpen = false;
  for (const Ref<engine::Button>& slot : slots) slot->GetNode().Destroy();
  slots.clear();
  selectCanvasGroup->SetShown(false);
}

}  // namespace ui
