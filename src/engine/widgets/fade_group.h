#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Three separate switches over a node and all below it. Groups nest.
class FadeGroup : public Component {
 public:
  static void Describe(Fields<FadeGroup>& fields);

  /// At 0 the widgets still block the pointer and still update.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }

  /// When off, pointers go through to what lies beneath.
  bool BlocksPointer() const { return blocksPointer; }
  void SetBlocksPointer(bool value) { blocksPointer = value; }

  /// When off, controls are grey and do nothing.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  /// Alpha 1 and blocking, or alpha 0 and not blocking.
  void SetShown(bool value);

 private:
  float alpha = 1;
  bool blocksPointer = true;
  bool interactable = true;
};

}  // namespace engine
