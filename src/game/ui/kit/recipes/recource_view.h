#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace ui {

/// An icon with a count: one entry of a list of costs, results or rewards.
class RecourceView : public engine::Component {
 public:
  static void Describe(engine::Fields<RecourceView>& fields);

  /// "3/5", with the held amount in red when it is short, and else in the colour `enough`.
  static std::string CostText(int held, int needed, std::string_view enough = "000000");

  /// `isTrue` shows the marks that say that enough is held.
  void Init(engine::Ref<engine::Sprite> sprite, std::string text, bool isTrue = false);
  /// The `CostText`, and the marks if enough is held.
  void InitCost(engine::Ref<engine::Sprite> sprite, int held, int needed);
  void Clear();

 private:
  engine::Ref<engine::Picture> icon;  ///< Its node has a `FadeGroup`.
  engine::Ref<engine::Node> countView;
  engine::Ref<engine::Label> count;
  std::vector<engine::Ref<engine::Node>> selected;  ///< The marks.
};

}  // namespace ui
