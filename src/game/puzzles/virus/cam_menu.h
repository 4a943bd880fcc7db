#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Camera;
class Label;
}  // namespace engine

namespace puzzles::virus {

/// A hacked terminal's view through the cameras of its building, one at a time. While it is
/// shown, the chosen camera draws over the player's view.
class CamMenu : public engine::Component {
 public:
  using Cameras = std::vector<engine::Ref<engine::Camera>>;

  static void Describe(engine::Fields<CamMenu>& fields);

  /// `onClose` runs on the close button.
  void Init(Cameras list, std::function<void()> onClose);

  int CurrentCam() const { return currentCam; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Previous();
  void Next();
  void Show(int index);
  void SetCameraOn(bool value);

  engine::Ref<engine::Button> arrowLeft;
  engine::Ref<engine::Button> arrowRight;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Label> currentText;  ///< "2/3"
  Cameras cameras;
  int currentCam = 0;
};

}  // namespace puzzles::virus
