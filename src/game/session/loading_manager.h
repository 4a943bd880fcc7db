#pragma once

#include "engine/scene/component.h"

namespace session {

/// Runs the loading scene, which every change of location passes through. Once the save is ready it
/// goes on to the character creator, for a player without a look, or else to the saved location.
class LoadingManager : public engine::Component {
 private:
  void OnCreate() override;
  void Start() override;

  engine::Routine LoadNextScene();
};

}  // namespace session
