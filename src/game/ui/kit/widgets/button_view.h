#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class FadeGroup;
class Picture;
}  // namespace engine

namespace ui {

/// A button with a shown and a hidden state.
class ButtonView : public engine::Component {
 public:
  static void Describe(engine::Fields<ButtonView>& fields);

  engine::Ref<engine::Picture> Icon() const { return icon; }
  engine::Ref<engine::Button> GetButton() const { return button; }

  virtual void Show() = 0;
  virtual void Hide() = 0;
  void OnShow(bool value) { value ? Show() : Hide(); }

 private:
  engine::Ref<engine::Picture> icon;
  engine::Ref<engine::Button> button;
};

/// Shows its state with a marker, as a tab does.
class SubButtonView : public ButtonView {
 public:
  static void Describe(engine::Fields<SubButtonView>& fields);

  void Show() override { SetMarked(true); }
  void Hide() override { SetMarked(false); }

 private:
  void SetMarked(bool value);

  engine::Ref<engine::Node> sub;               ///< The marker.
  engine::Ref<engine::FadeGroup> canvasGroup;  ///< If set, it can only be used while shown.
};

}  // namespace ui
