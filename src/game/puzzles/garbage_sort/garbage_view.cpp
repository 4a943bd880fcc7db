/*
 * Turns a piece a little each frame towards the nearest upright quarter turn, and looks up its
 * mesh component when it is created.
 */
#include "game/puzzles/garbage_sort/garbage_view.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/puzzles/garbage_sort/garbage_data.h"
#include "game/puzzles/garbage_sort/garbage_mesh.h"

namespace puzzles {

ENGINE_REGISTER(GarbageView);

void GarbageView::Describe(engine::Fields<GarbageView>& fields) {
  fields.Optional("data", &GarbageView::data);
  fields.Optional("fxUp", &GarbageView::fxUp);
  fields.Optional("fxDown", &GarbageView::fxDown);
}

float GarbageView::UprightRoll(float degrees) {
  if (degrees <= 45) return 0;
  if (degrees <= 135) return 90;
  if (degrees <= 225) return 180;
  if (degrees <= 315) return 270;
  return 0;
}

void GarbageView::OnCreate() { garbageMesh = GetNode().Get<GarbageMesh>(); }

void GarbageView::Update() {
  engine::Node& node = GetNode();
  const engine::Quaternion rotation = node.LocalRotation();
  // The goal has no turn about X or Y, so a tilt about those goes too; a roll of 100 aims at 90.
  const engine::Quaternion goal = engine::Euler(0, 0, UprightRoll(engine::EulerAngles(rotation).z));
  const float angle = engine::Angle(rotation, goal);
  const float step = engine::DeltaTime() * kUprightSpeed;
  // Within one step the goal is set exactly. This also catches an angle of 0, which must not reach
  // the division below.
  if (angle <= step) {
    if (angle > 0) node.SetLocalRotation(goal);
    return;
  }
  node.SetLocalRotation(engine::Slerp(rotation, goal, step / angle));
}

}  // namespace puzzles
