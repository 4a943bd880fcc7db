/*
 * Folds the effects of canvases, fade groups, clip areas and controls into one value, from the
 * root of the tree down to a node. Of climbs to the root by recursion and applies Within at each
 * node on the way back, while a walk that already holds the parent's value needs Within alone.
 * Project takes local rectangles to the screen with the matrix gathered so far.
 */
#include "engine/widgets/appearance.h"

#include "engine/platform/window/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/clip_area.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

/// Without a camera it is all zero, which puts everything behind the viewer.
Matrix MainCameraProjection() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return Matrix(0);
  // Turns clip space into pixels: on a screen 1920 wide, x/w of -1 gives -960 + 960 = 0, and 1
  // gives 1920.
  const Vector3 half(ScreenSize() * 0.5f, 1);
  return glm::scale(glm::translate(Matrix(), half), half) * camera->WorldToClip();
}

}  // namespace

Rect BoxAround(const Corners& corners) {
  Rect box{corners[0], corners[0]};
  for (const Vector2& corner : corners)
    box = {glm::min(box.min, corner), glm::max(box.max, corner)};
  return box;
}

Appearance Appearance::Of(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return (parent ? Of(*parent) : Appearance{.clip = {{}, ScreenSize()}}).Within(node);
}

Appearance Appearance::Within(const Node& child) const {
  Appearance result = *this;
  if (const Ref<Canvas> canvas = child.Get<Canvas>(); canvas && canvas->IsInWorld()) {
    result.worldToScreen = MainCameraProjection();
  }
  if (const Ref<FadeGroup> group = child.Get<FadeGroup>(); group && group->IsEnabled()) {
    result.alpha *= group->Alpha();
    result.blocksPointer &= group->BlocksPointer();
    result.isInteractable &= group->IsInteractable();
  }
  // Runs after the matrix is set, so a canvas in the world is boxed by its own projection. The
  // node needs a Widget here. Behind the camera the box is a point at the origin.
  const auto box = [&] {
    return BoxAround(result.Project(child, child.Get<Widget>()->LocalRect()).value_or(Corners{}));
  };
  if (child.Get<ClipArea>()) result.clip = clip.Intersection(box());
  if (const Ref<Control> control = child.Get<Control>()) {
    // The control's own switch greys what is below it but leaves isInteractable alone, which
    // carries the fade groups' verdict.
    result.isGreyedOut |= !result.isInteractable || !control->IsInteractable();
    if (control->LooksPressed()) result.pressedAt = box().Center();
  }
  return result;
}

std::optional<Corners> Appearance::Project(const Node& node, const Rect& local) const {
  const Matrix toScreen = worldToScreen * node.LocalToWorld();
  Corners corners{local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
  for (Vector2& corner : corners) {
    const Vector4 projected = toScreen * Vector4(corner, 0, 1);
    // One corner behind the camera hides the whole rectangle. Written as a negation, the test also
    // catches a w that is not a number.
    if (!(projected.w > 0)) return std::nullopt;
    corner = Vector2(projected) / projected.w;
  }
  return corners;
}

}  // namespace engine
