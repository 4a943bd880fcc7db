#include "game/objects/garden/mini_gardended_object.h"

#include "game/objects/garden/grow_garden_object.h"

namespace objects {

// The plot's own behaviour comes with the garden zone; until then a plot holds nothing.

void MiniGardendedObject::Describe(engine::Fields<MiniGardendedObject>& fields) {
  fields.Base<InteractiveGameObject>();
}

int MiniGardendedObject::MaxCount() const { return grid ? grid->GetCountFreeObject() : 0; }
bool MiniGardendedObject::IsEmpty() const { return !grid || grid->IsEmpty(); }
int MiniGardendedObject::CountGrowing() const { return 0; }
void MiniGardendedObject::StartGrow(player::PlayerController&, engine::Ref<core::RecipeData>) {}
void MiniGardendedObject::Boost() {}
int MiniGardendedObject::GetPriceBoost() const { return 0; }
float MiniGardendedObject::GetMaxTimeGrow() const { return 0; }
bool MiniGardendedObject::CheckPollutionWater() const { return true; }
bool MiniGardendedObject::CheckPollutionGround() const { return true; }
bool MiniGardendedObject::CheckPollutionAir() const { return true; }
void MiniGardendedObject::RemoveGrow(engine::Ref<GrowGardenObject> grow) {
  std::erase(currentGrows, grow);
}

}  // namespace objects
