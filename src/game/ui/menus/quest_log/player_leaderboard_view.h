#pragma once

#include <string>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/scene/component.h"
#include "game/online/leaderboard/leaderboard_records.h"

namespace engine {
class Label;
class Picture;
class Widget;
}  // namespace engine

namespace ui {

/// One line of the competition's ranking: the place, the nickname, the gold, the ecology and the
/// score, with marks for the first three places and for the player's own line.
class PlayerLeaderboardView : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerLeaderboardView>& fields);

  /// `rank` counts from 1. The player's own line shows the nickname of this device.
  void Init(int rank, const online::PlayerLeaderboard& entry, bool isPlayer);

  void SetActiveTop(bool value);
  void SetActivePlayer(bool value);
  /// Hides or shows what the line draws, except on the player's own, which stays.
  void SetActive(bool value);

  /// Ecology as it is shown: the whole percent, "87%".
  static std::string EcologyText(float ecology);

  bool Player() const { return isPlayer; }
  int Position() const { return position; }
  const online::PlayerLeaderboard& Entry() const { return playerLeaderboard; }
  engine::Widget& RectTransform() const;

 private:
  engine::Ref<engine::Node> view;  ///< What the line draws.
  engine::Ref<engine::Label> positionText;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> wealthText;
  engine::Ref<engine::Label> ecologyText;
  engine::Ref<engine::Label> scoreText;
  std::vector<engine::Ref<engine::Node>> top;            ///< Shown on places 1 to 3.
  std::vector<engine::Ref<engine::Node>> currentPlayer;  ///< Shown on the player's own line.
  engine::Ref<engine::Picture> medal;                    ///< Takes the colour of its place.
  std::vector<engine::Color> medalColors;                ///< For places 1, 2 and 3.

  bool isPlayer = false;
  int position = 0;
  online::PlayerLeaderboard playerLeaderboard;
};

}  // namespace ui
