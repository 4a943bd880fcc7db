#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/fields/type_info.h"
#include "engine/scene/node.h"

namespace engine {

/// Builds a scene or a template, outside the world, from plain data:
///
///     {"name": "Lamp", "active": true, "layer": 0, "tag": "",
///      "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///      "components": [{"$type": "Lantern", "flame": {"$ref": "Flame"}}],
///      "children": [...]}
///
/// A `$ref` is a path as `Node::FindAll` takes it, or "." for the node itself. It is looked for
/// around the node that holds it, then around each parent in turn, so that a tree keeps its meaning
/// inside a larger one. Two matches equally near are an error. Errors name the node at fault.
///
/// It takes two steps, so that templates can refer to each other.
class NodeReader : private Linker {
 public:
  /// Makes the nodes and their components. `document` must outlive the reader.
  explicit NodeReader(const Value& document);

  std::unique_ptr<Node> TakeRoot() { return std::move(root); }

  /// Sets the components' fields. Names of assets and texts go to `assets`.
  void ReadFields(Linker& assets);

  /// What a reference to `node` means: its first component that fits, or else the node if it does.
  static Object* Choose(Node& node, const Fits& fits);

 private:
  void Build(Node& node, const Value& document);

  Object* Resolve(const Value& reference, const Fits& fits) override;
  void CheckAsset(std::string_view name) override;
  void CheckText(std::string_view table, std::string_view key) override;

  std::unique_ptr<Node> root;
  std::vector<std::pair<Component*, const Value*>> unread;
  Linker* assets = nullptr;
  Node* holder = nullptr;  ///< The node whose component is being read.
};

}  // namespace engine
