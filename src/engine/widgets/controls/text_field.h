#pragma once

#include <cstdint>
#include <string>

#include "engine/base/objects/signal.h"
#include "engine/widgets/controls/control.h"

namespace engine {

class Label;
class Widget;

/// One line of text. A press starts the editing; Enter, Escape or a press elsewhere ends it.
class TextField : public Control {
 public:
  static void Describe(Fields<TextField>& fields);

  const std::string& Text() const { return text; }
  /// Drops control characters and what is beyond the length limit.
  void SetText(std::string_view value);

  /// Whether this frame's keys are its own: it is being edited, or a key has just ended that. Then
  /// Escape is no one else's.
  bool HasKeys() const;

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

 private:
  void OnCreate() override;
  void OnDisable() override { EndEditing(); }
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;

  void EndEditing();
  void UpdateView();

  std::string text;
  int maxLength = 24;  ///< In characters.
  Ref<Label> label;    ///< Aligned to the left.
  Ref<Node> placeholder;
  Ref<Widget> caret;  ///< Anchored to the label's left edge.
  bool isEditing = false;
  std::int64_t endedByKeyOn = -1;  ///< The frame.
};

}  // namespace engine
