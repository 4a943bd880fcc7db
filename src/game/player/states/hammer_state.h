#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "game/player/states/player_state.h"

namespace objects {
class InteractiveGameObject;
}

namespace player {

/// Works on an object with the hammer, a second at a time, for as long as the action button is
/// held. Each second costs its share of the job's energy. The object keeps the progress.
class HammerState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Update() override;
  void Exit() override;

 protected:
  /// The values of the animation's parameter "BuildingType".
  enum class Stroke { Building = 0, Crafting = 1 };

  struct Job {
    engine::Ref<objects::InteractiveGameObject> object;
    Stroke stroke = Stroke::Building;
    int energy = 0;  ///< For the whole of it.
    float seconds = 0;
    /// The work has stopped, and this has to leave the state. The object may be gone.
    std::function<void(bool success)> end;
  };

  /// Takes up the hammer and does the first second's work.
  void StartInteract(const Job& newJob);
  /// Plays one of the object's building sounds.
  void Sound() const;

  /// Seconds of work done on the object so far.
  virtual float Progress() const = 0;
  virtual void AddSecond() = 0;

 private:
  engine::Routine IEInteract();
  void EndInteract();
  void Strike();

  Job job;
  engine::RoutineHandle interactRoutine;
};

}  // namespace player
