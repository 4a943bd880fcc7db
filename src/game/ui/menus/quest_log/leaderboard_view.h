#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Label;
class ScrollView;
class Widget;
}  // namespace engine

namespace online {
struct LeaderboardPlayers;
}

namespace ui {

class PlayerLeaderboardView;

/// The competition's page of the quest log: the ranking while a competition runs, with the
/// player's own line kept in sight at the top or bottom edge when it scrolls away, the time left,
/// and the time until the next one while it pauses or waits. It shows that none runs when the
/// status or the ranking cannot be had.
class LeaderboardView : public engine::Component {
 public:
  static void Describe(engine::Fields<LeaderboardView>& fields);

  /// Shows the page, and builds it anew for the status of now.
  void Show();
  /// Stops its work and the manager's, and hides the page.
  void Hide();
  bool IsShown() const { return isShown; }

  /// The ranking's height, a row pitch for each line.
  void CalculateContentSize();
  /// Whether line `index` is within the visible band, or a line beyond it.
  bool ContentInRect(int index) const;
  /// Pins or unpins the player's line, and culls the lines out of sight.
  void OnScroll();
  /// Puts the player's line back into the list.
  void StickPlayerField();
  /// Pins the player's line over the list, its centre `position` units from the top (downwards
  /// is negative).
  void UnstickPlayerField(float position);

  const std::vector<engine::Ref<PlayerLeaderboardView>>& Players() const { return players; }
  engine::Ref<PlayerLeaderboardView> CurrentPlayer() const { return currentPlayer; }
  bool IsPinned() const { return isPinned; }
  /// From the top of one line to the top of the next.
  float RowPitch() const;

 private:
  void OnCreate() override;
  void Update() override;

  engine::Routine IEShow();
  void Fill(const online::LeaderboardPlayers& ranking);
  void UpdateCountdown();
  void ShowNotStarted();

  engine::Ref<engine::Node> activeLeaderboard;      ///< The ranking, once it is built.
  engine::Ref<engine::Label> leaderboardStartTime;  ///< None runs, or the time until one does.
  engine::Ref<engine::Label> leaderboardEndTime;    ///< The time left of the running one.
  engine::Ref<engine::Node> loadbar;
  engine::Ref<PlayerLeaderboardView> playerViewPrefab;  ///< Copied beside itself for each line.
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Widget> viewport;  ///< The visible part of the list.
  engine::Ref<engine::Widget> content;   ///< The list, which scrolls.
  engine::Ref<engine::Widget>
      contentEmpty;                 ///< Over the list, as wide as a line: where it is pinned.
  engine::Ref<engine::Node> empty;  ///< Keeps the pinned line's place in the list.
  float spacing = 20;               ///< Between two lines, as the list lays them out.

  float timer = 0;  ///< Seconds since the countdown was last written.
  engine::Ref<PlayerLeaderboardView> currentPlayer;
  std::vector<engine::Ref<PlayerLeaderboardView>> players;  ///< By place, from the first.
  bool isShown = false;
  bool isPinned = false;
  bool isPhaseOver = false;  ///< The countdown has ended, and the next status is awaited.
};

}  // namespace ui
