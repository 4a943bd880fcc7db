/*
 * Keeps one marker for each announced target ID and at most one for quests, adding, refreshing and
 * removing them as event bus calls arrive. Each LateUpdate then drops markers whose object is
 * gone, sorts the targets by distance to the player, switches on the first three markers,
 * positions them all and finally fans out targets that stand on the same point. That order
 * matters: sorting reads the marked object's position, and fanning out reads the positions just
 * set.
 */
#include <map>

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/ui/screens/hud/markers/quest_target_view.h"
#include "game/ui/screens/hud/markers/target_view.h"

namespace ui {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

constexpr float kRealBorder = 0.2f;  ///< The share of the screen that stays clear on each side.
constexpr int kMostMarkers = 3;

// Copies the original beside it and switches the copy on, as the original is inactive. The Ref
// comes back by value, so it stays valid when the vector grows.
template <class View>
Ref<View> AddMarker(std::vector<Ref<View>>& views, Ref<View> original) {
  const Ref<View> view = engine::Instantiate(original, original->GetNode().Parent());
  view->GetNode().SetActive(true);
  return views.emplace_back(view);
}

// Destroys a marker's node in the same pass that drops its entry. Doing so inside the predicate
// works because erase_if calls it exactly once per element.
template <class View, class Condition>
void RemoveMarkers(std::vector<Ref<View>>& views, Condition isUnwanted) {
  std::erase_if(views, [&](const Ref<View>& view) {
    if (!isUnwanted(*view)) return false;
    view->GetNode().Destroy();
    return true;
  });
}

}  // namespace

/// The layer of markers. It shows the nearest few, and the quest's if there is room left.
class TargetsView : public engine::Component, public events::ITargetUIHandler {
 public:
  static void Describe(engine::Fields<TargetsView>& fields) {
    fields.Required("targetViewPrefab", &TargetsView::targetViewPrefab);
    fields.Required("targetQuestViewPrefab", &TargetsView::targetQuestViewPrefab);
  }

 private:
  void OnCreate() override { core::EventBus::Subscribe(this); }
  void LateUpdate() override;

  void ShowTarget(const events::Target& target) override;
  // An update for an ID that has no marker yet adds one.
  void UpdateTarget(const events::Target& target) override { ShowTarget(target); }
  void HideTarget(const events::Target& target) override;
  void HideEmptyTarget() override;
  void ShowQuestTarget(const quests::QuestTarget& target) override;
  void HideQuestTarget(const quests::QuestTarget& target) override;

  std::vector<Ref<TargetView>> NearestFirst(Vector3 playerPosition) const;
  /// Stands markers that share a place in a row.
  void Spread(const std::vector<Ref<TargetView>>& nearestFirst) const;

  Ref<TargetView> targetViewPrefab;  ///< Both are authored inactive.
  Ref<QuestTargetView> targetQuestViewPrefab;
  std::vector<Ref<TargetView>> views;
  std::vector<Ref<QuestTargetView>> questsViews;
};

ENGINE_REGISTER(TargetsView);

void TargetsView::ShowTarget(const events::Target& target) {
  const auto found = std::ranges::find(views, target.ID, [](auto view) { return view->ID(); });
  if (found == views.end()) return AddMarker(views, targetViewPrefab)->Init(target);
  (*found)->UpdateView(target);
}

void TargetsView::HideTarget(const events::Target& target) {
  RemoveMarkers(views, [&](const TargetView& view) { return view.ID() == target.ID; });
}

void TargetsView::HideEmptyTarget() {
  const auto isEmpty = [](const MarkerView& view) { return !view.Marked(); };
  RemoveMarkers(views, isEmpty);
  RemoveMarkers(questsViews, isEmpty);
}

void TargetsView::ShowQuestTarget(const quests::QuestTarget& target) {
  // Without an object to mark there is nothing to place, so this only clears out markers that lost
  // theirs.
  if (!target.Transform) return HideEmptyTarget();
  if (questsViews.empty()) return AddMarker(questsViews, targetQuestViewPrefab)->Init(target);
  questsViews.front()->UpdateView(target);
}

// Quest markers are matched by the object they mark, not by an ID.
void TargetsView::HideQuestTarget(const quests::QuestTarget& target) {
  RemoveMarkers(questsViews,
                [&](const MarkerView& view) { return view.Marked() == target.Transform; });
}

void TargetsView::LateUpdate() {
  const Ref<engine::Camera> camera = engine::Camera::Main();
  const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController();
  if (!camera || !player) return;

  HideEmptyTarget();
  const Vector3 playerPosition = player->GetNode().Position();
  int count = 0;
  // The count is captured by reference, so it runs on across both for_each calls although each
  // copies the lambda. With two targets the quest marker is third and shows; with three or more
  // targets it is hidden.
  const auto place = [&](Ref<MarkerView> view) {
    view->SetActiveVisual(count++ < kMostMarkers);
    view->UpdatePosition(*camera, playerPosition, kRealBorder);
  };

  const std::vector<Ref<TargetView>> nearestFirst = NearestFirst(playerPosition);
  std::ranges::for_each(nearestFirst, place);
  std::ranges::for_each(questsViews, place);
  Spread(nearestFirst);
}

std::vector<Ref<TargetView>> TargetsView::NearestFirst(Vector3 playerPosition) const {
  std::vector<Ref<TargetView>> sorted = views;
  // Stable, so that targets at equal distance keep the order they were added in and don't swap
  // places between frames. `views` itself stays unsorted.
  std::ranges::stable_sort(sorted, {}, [&](const Ref<TargetView>& view) {
    return glm::distance(view->Marked()->Position(), playerPosition);
  });
  return sorted;
}

void TargetsView::Spread(const std::vector<Ref<TargetView>>& nearestFirst) const {
  std::map<std::pair<float, float>, std::vector<Ref<TargetView>>> groups;
  int count = 0;
  for (const Ref<TargetView>& view : nearestFirst) {
    if (!view->OnScreen() || count++ >= kMostMarkers) continue;
    const Vector2 position = view->Rect().AnchoredPosition();
    // The key is the exact coordinates, so only markers at the very same point form a group.
    groups[{position.x, position.y}].push_back(view);
  }

  const float width = targetViewPrefab->Rect().Size().x;
  for (const auto& [position, group] : groups) {
    if (group.size() < 2) continue;
    // Two markers 40 wide at x 100 go to 60 and 100; three go to 40, 80 and 120.
    float x = position.first - width * static_cast<float>(group.size()) / 2;
    for (const Ref<TargetView>& view : group) {
      view->Rect().SetAnchoredPosition({x, position.second});
      x += width;
    }
  }
}

}  // namespace ui
