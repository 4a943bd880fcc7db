#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/component.h"

namespace ui {

/// Shows or hides a node, or the node of a component. Does nothing for an empty reference.
inline void SetShown(engine::Ref<engine::Node> node, bool value) {
  if (node) node->SetActive(value);
}
template <class T>
void SetShown(engine::Ref<T> component, bool value) {
  if (component) component->GetNode().SetActive(value);
}
template <class T>
void SetShown(const std::vector<engine::Ref<T>>& list, bool value) {
  for (const engine::Ref<T>& each : list) SetShown(each, value);
}

/// Grows or shrinks a pool of widgets to `count`, and hides their `original`. A new copy is shown
/// beside the original, under its name and a number from 1 ("Cell3"), and handed to `onMade`.
template <class T, class OnMade>
void ResizeCopies(std::vector<engine::Ref<T>>& copies, engine::Ref<T> original, std::size_t count,
                  OnMade onMade) {
  engine::Node& pattern = original->GetNode();
  pattern.SetActive(false);
  while (copies.size() < count) {
    const engine::Ref<T> copy =
        copies.emplace_back(engine::Instantiate(original, pattern.Parent()));
    copy->GetNode().SetName(pattern.Name() + std::to_string(copies.size()));
    copy->GetNode().SetActive(true);
    onMade(copy);
  }
  for (; copies.size() > count; copies.pop_back()) copies.back()->GetNode().Destroy();
}

template <class T>
void ResizeCopies(std::vector<engine::Ref<T>>& copies, engine::Ref<T> original, std::size_t count) {
  ResizeCopies(copies, original, count, [](engine::Ref<T>) {});
}

}  // namespace ui
