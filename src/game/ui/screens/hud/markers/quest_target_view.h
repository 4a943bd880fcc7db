/*
 * Supplies MarkerView with its node and offset from a stored quest target. Both are read from that
 * one copy, so replacing it redirects the marker.
 */
#pragma once

#include "game/quests/quest_target.h"
#include "game/ui/screens/hud/markers/marker_view.h"

namespace engine {
class Label;
}

namespace ui {

/// The marker of the tracked quest, which tells how far its target is.
class QuestTargetView : public MarkerView {
 public:
  static void Describe(engine::Fields<QuestTargetView>& fields);

  const quests::QuestTarget& Target() const { return target; }
  engine::Ref<engine::Node> Marked() const override { return target.Transform; }

  void Init(const quests::QuestTarget& newTarget) { UpdateView(newTarget); }
  // Only stores the target. The place and the distance text change at the next UpdatePosition.
  void UpdateView(const quests::QuestTarget& newTarget) { target = newTarget; }
  void UpdatePosition(const engine::Camera& camera, engine::Vector3 playerPosition,
                      float realBorder) override;

 private:
  engine::Vector3 Offset() const override { return target.Offset; }

  engine::Ref<engine::Label> distText;
  quests::QuestTarget target;
};

}  // namespace ui
