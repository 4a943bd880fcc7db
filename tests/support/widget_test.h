#pragma once

#include "engine/platform/window/input.h"
#include "engine/platform/window/screen.h"
#include "engine/widgets/widget.h"
#include "tests/support/world_test.h"

namespace tests {

/// A test on a screen of 1920 by 1080 units.
class WidgetTest : public WorldTest {
 protected:
  using Phase = engine::PointerInput::Phase;

  /// A node whose widget has these fields, and then other components and children, all as JSON.
  static std::string Box(std::string_view name, std::string_view fields,
                         std::string_view components = "", std::string_view children = "") {
    return fmt::format(
        R"({{"name": "{}", "components": [{{"$type": "Widget", {}}}{}{}], "children": [{}]}})",
        name, fields, components.empty() ? "" : ",", components, children);
  }

  /// A widget's fields for a rectangle measured from its parent's bottom left.
  static std::string At(float x, float y, float width, float height) {
    return fmt::format(R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                          "position": [{}, {}], "size": [{}, {}])",
                       x, y, width, height);
  }

  static std::string Sized(float width, float height) {
    return fmt::format(R"("size": [{}, {}])", width, height);
  }

  /// A picture that stops the pointer, and any other components.
  static std::string Solid(std::string_view others = "") {
    return fmt::format(R"({{"$type": "Picture", "blocksPointer": true}}{}{})",
                       others.empty() ? "" : ",", others);
  }

  template <class... Nodes>
  static std::string List(const Nodes&... nodes) {
    return fmt::format("{}", fmt::join(std::vector<std::string>{nodes...}, ","));
  }

  /// Puts nodes on a new canvas and lays them out.
  void Show(std::string_view nodes, std::string_view canvas = R"({"$type": "Canvas"})") {
    Spawn(Box("Canvas", R"("anchorMin": [0, 0], "anchorMax": [1, 1])", canvas, nodes));
    Step();
  }

  engine::Ref<engine::Node> NodeNamed(std::string_view path) { return world.Root().Find(path); }

  template <class T>
  T& Get(std::string_view path) {
    return *NodeNamed(path)->Get<T>();
  }

  /// Left, bottom, width and height on the screen, rounded.
  engine::Vector4 BoxOf(std::string_view path) {
    const engine::Rect rect = Get<engine::Widget>(path).ScreenRect();
    return glm::round(engine::Vector4(rect.min, rect.Size()));
  }

  static void Push(Phase phase, engine::Vector2 position, int id = 0) {
    engine::GetInput().Push(engine::PointerInput{phase, id, position});
  }

  void Tap(engine::Vector2 position, int id = 0) {
    Push(Phase::Down, position, id);
    Push(Phase::Up, position, id);
    Step();
  }
};

}  // namespace tests
