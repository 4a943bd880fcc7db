/*
 * Fills one line of the ranking from an entry and switches its marks. Init may run again on the
 * same line with another entry, so it writes both states of each mark instead of relying on a
 * fresh copy. The isPlayer flag it stores then makes SetActive, which the list calls while
 * scrolling, leave the player's own line alone.
 */
#include "game/ui/menus/quest_log/player_leaderboard_view.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/math.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/session/save_manager.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

namespace {
constexpr int kTopPlaces = 3;
}

ENGINE_REGISTER(PlayerLeaderboardView);

void PlayerLeaderboardView::Describe(engine::Fields<PlayerLeaderboardView>& fields) {
  fields.Required("view", &PlayerLeaderboardView::view);
  fields.Required("positionText", &PlayerLeaderboardView::positionText);
  fields.Required("nameText", &PlayerLeaderboardView::nameText);
  fields.Required("wealthText", &PlayerLeaderboardView::wealthText);
  fields.Required("ecologyText", &PlayerLeaderboardView::ecologyText);
  fields.Required("scoreText", &PlayerLeaderboardView::scoreText);
  fields.Optional("top", &PlayerLeaderboardView::top);
  fields.Optional("currentPlayer", &PlayerLeaderboardView::currentPlayer);
  fields.Optional("medal", &PlayerLeaderboardView::medal);
  fields.Optional("medalColors", &PlayerLeaderboardView::medalColors);
}

// The value is already a percentage and not a fraction: 87 gives "87%", while 0.87 would not.
std::string PlayerLeaderboardView::EcologyText(float ecology) {
  return std::to_string(engine::ToInt(ecology)) + "%";
}

void PlayerLeaderboardView::Init(int rank, const online::PlayerLeaderboard& entry,
                                 bool newIsPlayer) {
  position = rank;
  // A copy of its own, since the ranking that the entry comes from lives no longer than the
  // routine that fills the list.
  playerLeaderboard = entry;
  isPlayer = newIsPlayer;
  positionText->SetText(std::to_string(rank));
  nameText->SetText(entry.nickname);
  wealthText->SetText(std::to_string(entry.wealth));
  ecologyText->SetText(EcologyText(entry.ecology));
  scoreText->SetText(std::to_string(entry.score));
  const bool isTop = rank >= 1 && rank <= kTopPlaces;
  SetActiveTop(isTop);
  // Place 2 takes medalColors[1]. If fewer colours are set than there are top places, the medal
  // keeps the colour it has.
  if (isTop && medal && static_cast<std::size_t>(rank) <= medalColors.size()) {
    medal->SetColor(medalColors[rank - 1]);
  }
  // Has to follow the nickname's SetText above, because it replaces that text on the player's own
  // line.
  SetActivePlayer(isPlayer);
  // Set directly, as SetActive ignores the player's line; a reused line may have been hidden while
  // it was another's.
  if (isPlayer) view->SetActive(true);  // It is never culled.
}

void PlayerLeaderboardView::SetActiveTop(bool value) { SetShown(top, value); }

void PlayerLeaderboardView::SetActivePlayer(bool value) {
  SetShown(currentPlayer, value);
  // Turning the mark off does not bring the entry's nickname back; Init writes that beforehand.
  if (value) nameText->SetText(session::SaveManager::NickName());
}

void PlayerLeaderboardView::SetActive(bool value) {
  if (isPlayer || view->IsActiveSelf() == value) return;
  view->SetActive(value);
}

engine::Widget& PlayerLeaderboardView::RectTransform() const { return engine::WidgetOf(*this); }

}  // namespace ui
