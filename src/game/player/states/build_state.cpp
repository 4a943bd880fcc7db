/*
 * Asks for the energy of the whole build up front, then hands HammerState a job whose seconds are
 * counted on the foundation itself; BuildEnd closes the job whether it was finished or broken off.
 */
#include "game/player/states/build_state.h"

#include "game/core/catalogue/object_data.h"
#include "game/objects/building/foundation_object.h"
#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"
#include "game/player/status/player_status.h"

namespace player {

void BuildState::Enter(const core::Transition& transition) {
  foundation = dynamic_cast<const BuildStateTransition&>(transition).foundation;
  const core::ObjectData& kind = *foundation->Data();
  if (Energy().Value() < static_cast<float>(kind.Energy())) return Refuse("NotEnoughEnergy");

  foundation->StartBuild(kind.TimeBuild());
  StartInteract({foundation, Stroke::Building, kind.Energy(), kind.TimeBuild(),
                 [this](bool success) { BuildEnd(success); }});
}

float BuildState::Progress() const { return foundation->TimeBuild(); }

void BuildState::AddSecond() { foundation->SetTimeBuild(foundation->TimeBuild() + 1); }

// The foundation may be gone when `success` is false, hence the check. A success comes with a live
// object, as EndInteract tests for it first.
void BuildState::BuildEnd(bool success) {
  if (foundation) foundation->EndBuild();
  if (success) {
    Sound();
    foundation->OnBuild();
  }
  Player().ChangeState<MoveState>();
}

}  // namespace player
