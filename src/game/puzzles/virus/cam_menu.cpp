/*
 * Pages through a list of cameras, keeping the current one's node active while the menu is
 * enabled. The arrows go through `Show`, which switches the old camera off, moves the index and
 * switches the new one on. `Init` can be called again with another list.
 */
#include "game/puzzles/virus/cam_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"

namespace puzzles::virus {

ENGINE_REGISTER(CamMenu);

void CamMenu::Describe(engine::Fields<CamMenu>& fields) {
  fields.Required("arrowLeft", &CamMenu::arrowLeft);
  fields.Required("arrowRight", &CamMenu::arrowRight);
  fields.Required("close", &CamMenu::close);
  fields.Required("currentText", &CamMenu::currentText);
}

void CamMenu::OnCreate() {
  arrowLeft->onClick.Add(this, &CamMenu::Previous);
  arrowRight->onClick.Add(this, &CamMenu::Next);
}

void CamMenu::Init(Cameras list, std::function<void()> onClose) {
  // Must come before the list is replaced, while the index still finds the old camera.
  SetCameraOn(false);
  cameras = std::move(list);
  // Drops the handler of an earlier `Init`, so one click does not call two callbacks.
  close->onClick.Remove(this);
  close->onClick.Add(this, [onClose = std::move(onClose)] {
    if (onClose) onClose();
  });
  currentCam = 0;
  currentText->SetText(fmt::format("{}/{}", 1, cameras.size()));
  // An inactive menu leaves its camera off until `OnEnable`.
  if (GetNode().IsActive()) SetCameraOn(true);
}

void CamMenu::OnEnable() { SetCameraOn(true); }
void CamMenu::OnDisable() { SetCameraOn(false); }

// Wraps round: with three cameras, index 0 goes to 2, and `Next` takes 2 back to 0.
void CamMenu::Previous() {
  if (cameras.empty()) return;
  const int count = static_cast<int>(cameras.size());
  Show(currentCam - 1 < 0 ? count - 1 : currentCam - 1);
}

void CamMenu::Next() {
  if (cameras.empty()) return;
  const int count = static_cast<int>(cameras.size());
  Show(currentCam + 1 >= count ? 0 : currentCam + 1);
}

void CamMenu::Show(int index) {
  SetCameraOn(false);
  currentCam = index;
  SetCameraOn(true);
  currentText->SetText(fmt::format("{}/{}", currentCam + 1, cameras.size()));
}

void CamMenu::SetCameraOn(bool value) {
  // Also covers an empty list, where index 0 is already out of range.
  if (currentCam >= static_cast<int>(cameras.size())) return;
  if (const engine::Ref<engine::Camera>& camera = cameras[currentCam]) {
    camera->GetNode().SetActive(value);
  }
}

}  // namespace puzzles::virus
