/*
 * Holds what the tools of the garden row have in common: passing on a tap of their button, marking
 * the chosen one, finding the plot at a point, harvesting it and limiting messages. A derived tool
 * supplies the reaction to taps and strokes, and can call PlotAt, Harvest and Refuse from it. Init
 * must have stored the player before Harvest runs.
 */
#include "game/ui/world_menus/garden/garden_button.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "game/objects/garden/grow_garden_object.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/objects/grid/level_grid.h"
#include "game/player/player_controller.h"

namespace ui {

using engine::Ref;

void AbstractGardenButton::Describe(engine::Fields<AbstractGardenButton>& fields) {
  fields.Required("button", &AbstractGardenButton::button);
  fields.Required("icon", &AbstractGardenButton::icon);
  fields.Required("selectedGo", &AbstractGardenButton::selectedGo);
}

void AbstractGardenButton::OnCreate() {
  button->onClick.Add(this, &AbstractGardenButton::RaiseClick);
}

void AbstractGardenButton::RaiseClick() { OnClick(Ref<AbstractGardenButton>(this)); }

void AbstractGardenButton::SetSelected(bool value) { selectedGo->SetActive(value); }

void AbstractGardenButton::Init(GardenMenu& /*gardenMenu*/, Ref<player::PlayerController> player) {
  playerController = player;
}

Ref<objects::MiniGardendedObject> AbstractGardenButton::PlotAt(engine::Vector3 position,
                                                               objects::LevelGrid& grid) {
  // A free cell, or an object that belongs to no plot, gives a null result, which the caller has
  // to check.
  if (grid.CellIsFree(position)) return {};
  const Ref<engine::Node> standing = grid.GetObjectOnGrid(position);
  return standing ? standing->GetInParents<objects::MiniGardendedObject>() : nullptr;
}

void AbstractGardenButton::Harvest(objects::MiniGardendedObject& plot) const {
  // Straight into the bag: from above, the player does not walk over to pick anything up. A plant
  // that has given its last harvest leaves the list.
  const std::vector<Ref<objects::GrowGardenObject>> plants(plot.CurrentGrows().begin(),
                                                           plot.CurrentGrows().end());
  for (const Ref<objects::GrowGardenObject>& plant : plants) {
    // The null check skips a plant that has gone since the list was copied.
    if (plant && plant->IsGrowed()) plant->OnUse(playerController);
  }
}

void AbstractGardenButton::Refuse(const std::function<void()>& say) {
  // The first call in a gesture finds false and speaks; later ones find true and return, until
  // BeginGesture resets it.
  if (std::exchange(hasRefused, true)) return;
  say();
}

}  // namespace ui
