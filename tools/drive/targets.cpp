/*
 * Turns what a script names, a node's path or a point, into a point on the screen. `ReadTarget`
 * tells the forms apart, `MiddleOf` finds a node's place and `Locate` adds the offset and checks
 * the bounds. `PressablePointOf` also asks the pointer router whether a press there would reach
 * the node.
 */
#include "tools/drive/targets.h"

#include "engine/platform/window/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "engine/widgets/widget.h"

namespace drive {
namespace {

using engine::Error;
using engine::Node;
using engine::Ref;
using engine::Value;
using engine::Vector2;

/// An offset from the middle of a node or, without one, from the screen's origin.
struct Target {
  // Null when the target is a bare point.
  Ref<Node> node;
  Vector2 offset;
};

Target ReadTarget(const Value& value) {
  // A path alone means the node's middle. {10, 20} is a point on the screen, and {"Shop", 5, 0} is
  // 5 to the right of the middle of Shop.
  if (value.IsString()) return {&RequireNode(value.AsString()), {}};
  const Value::List& parts = value.AsList();
  if (parts.size() == 2) return {{}, {parts[0].AsNumber(), parts[1].AsNumber()}};
  if (parts.size() != 3) throw Error("expected a path, {{path, dx, dy}} or {{x, y}}");
  return {&RequireNode(parts[0].AsString()), {parts[1].AsNumber(), parts[2].AsNumber()}};
}

Vector2 MiddleOf(const Node& node) {
  if (!IsVisible(node)) throw Error("{} is hidden or off the screen", node.Path());
  // A widget already has a rectangle on the screen; any other node has to be projected through the
  // main camera.
  if (const auto widget = node.Get<engine::Widget>()) return widget->ScreenRect().Center();

  const engine::Vector3 point = engine::Camera::Main()->WorldToScreenPoint(node.Position());
  // A point behind the camera can still project to coordinates within the screen, so depth is
  // tested on its own.
  if (point.z <= 0) throw Error("{} is behind the camera", node.Path());
  return point;
}

Vector2 Locate(const Target& target) {
  const Vector2 point = target.offset + (target.node ? MiddleOf(*target.node) : Vector2());
  // Clamping changes only a point outside: on an 800 by 600 screen, (810, 20) becomes (800, 20)
  // and is refused. Points right on the edges pass.
  if (glm::clamp(point, Vector2(), engine::ScreenSize()) != point) {
    throw Error("({}, {}) is off the screen", point.x, point.y);
  }
  return point;
}

}  // namespace

bool IsVisible(const Node& node) {
  // For a node without a widget this says nothing of where it is; `MiddleOf` and `Locate` find out
  // whether it is in view.
  return node.Get<engine::Widget>() ? engine::IsWidgetVisible(node) : node.IsActive();
}

Ref<Node> FindNode(const std::string& path) {
  const std::vector<Ref<Node>> nodes = engine::World::Current().Root().FindAll(path);
  // Several nodes can share a path. One that is active and visible ranks 2, one that is only
  // active 1, and one that is neither 0; among equals the first found wins.
  const auto rank = [](Ref<Node> node) { return node->IsActive() + IsVisible(*node); };
  const auto best = std::ranges::max_element(nodes, {}, rank);
  return best == nodes.end() ? nullptr : *best;
}

Node& RequireNode(const std::string& path) {
  const Ref<Node> node = FindNode(path);
  if (!node) throw Error("there is no node \"{}\"", path);
  return *node;
}

Vector2 PointOf(const Value& target) { return Locate(ReadTarget(target)); }

Vector2 PressablePointOf(const Value& target) {
  const Target read = ReadTarget(target);
  const Vector2 point = Locate(read);
  // A bare point names no node, so there is nothing to compare the hit with.
  if (!read.node) return point;

  const Ref<Node> hit = engine::PointerRouter::NodeAt(point);
  if (!hit) throw Error("{} takes no presses", read.node->Path());
  // The camera pad, and the garden's touch pad, hand their taps on to the world behind them.
  const bool isPad = hit->Name() == "CameraPad" || hit->Name() == "Movepad";
  // Only a node without a widget can be pressed through a pad. A widget beneath one is covered by
  // it.
  const bool isPassedOn = isPad && !read.node->Get<engine::Widget>();
  // A hit on something inside the node counts as well, such as a label within a button.
  if (!isPassedOn && !hit->IsWithin(*read.node)) {
    throw Error("a press on {} would land on {}", read.node->Path(), hit->Path());
  }
  return point;
}

}  // namespace drive
