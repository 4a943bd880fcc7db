/*
 * Runs the ranking page as two flows side by side. Show resets the page and starts IEShow, a
 * routine that fetches the ranking, fills one line per entry, sizes the list and then reveals it,
 * while Update rewrites the countdown about once a second. When a countdown reaches zero,
 * isPhaseOver silences Update until the next Show, which OnStatusLoaded triggers if the page is
 * open. Scrolling moves the player's own line between the list and an overlay; a placeholder holds
 * its slot meanwhile, and isPinned records where the line is.
 */
#include "game/ui/menus/quest_log/leaderboard_view.h"

#include <optional>

#include "engine/base/fields/fields.h"
#include "engine/scene/time.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/online/leaderboard/leaderboard_manager.h"
#include "game/session/save_manager.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/quest_log/player_leaderboard_view.h"

namespace ui {
namespace {

using engine::Ref;
using engine::Vector2;
using online::LeaderboardManager;

constexpr float kCountdownSeconds = 1;
/// Before the list is measured, so that its new lines have been laid out.
constexpr double kSettleSeconds = 1;

}  // namespace

ENGINE_REGISTER(LeaderboardView);

void LeaderboardView::Describe(engine::Fields<LeaderboardView>& fields) {
  fields.Required("activeLeaderboard", &LeaderboardView::activeLeaderboard);
  fields.Required("leaderboardStartTime", &LeaderboardView::leaderboardStartTime);
  fields.Required("leaderboardEndTime", &LeaderboardView::leaderboardEndTime);
  fields.Required("loadbar", &LeaderboardView::loadbar);
  fields.Required("playerViewPrefab", &LeaderboardView::playerViewPrefab);
  fields.Required("scrollRect", &LeaderboardView::scrollRect);
  fields.Required("viewport", &LeaderboardView::viewport);
  fields.Required("content", &LeaderboardView::content);
  fields.Required("contentEmpty", &LeaderboardView::contentEmpty);
  fields.Required("empty", &LeaderboardView::empty);
  // Pitch, culling and the pinned line's height are all computed from this, so it has to equal the
  // gap that the list's layout really uses.
  fields.Optional("spacing", &LeaderboardView::spacing).Within(0);
}

void LeaderboardView::OnCreate() {
  SetShown(playerViewPrefab, false);
  scrollRect->onValueChanged.Add(this, [this](float) { OnScroll(); });
  LeaderboardManager::OnStatusLoaded.Add(this, [this] {
    if (isShown) Show();
  });
}

// Showing and hiding

void LeaderboardView::Show() {
  GetNode().SetActive(true);
  isShown = true;
  // An IEShow still waiting from an earlier call would otherwise go on filling the same lines
  // beside the new one.
  StopAllRoutines();
  isPhaseOver = false;
  StickPlayerField();  // Which also hides its placeholder.
  SetShown(activeLeaderboard, false);
  SetShown(leaderboardStartTime, false);
  leaderboardStartTime->SetText("");
  leaderboardEndTime->SetText("");
  timer = kCountdownSeconds;  // The countdown is written at the next update.

  if (LeaderboardManager::IsInit()) {
    StartRoutine(IEShow());
    return;
  }
  SetShown(loadbar, false);
  ShowNotStarted();
}

// Once isShown is false, a newly loaded status no longer reopens the page. A pinned line is left
// pinned here, and the next Show puts it back.
void LeaderboardView::Hide() {
  StopAllRoutines();
  isShown = false;
  LeaderboardManager::StopLeaderboard();
  GetNode().SetActive(false);
}

void LeaderboardView::ShowNotStarted() {
  SetShown(leaderboardStartTime, true);
  leaderboardStartTime->SetKey("LeaderboardDontStart");
}

engine::Routine LeaderboardView::IEShow() {
  SetShown(loadbar, true);
  if (!LeaderboardManager::LeaderboardIsWork()) {
    // The label is merely uncovered here; its text comes from UpdateCountdown, which writes into
    // it while no competition runs.
    SetShown(leaderboardStartTime, true);
    SetShown(loadbar, false);
    co_return;
  }

  std::optional<online::LeaderboardPlayers> ranking;
  // The callback fills `ranking`, so a value still empty after the wait means that no ranking was
  // delivered.
  co_await LeaderboardManager::GetLeaderboard(
      [&ranking](const online::LeaderboardPlayers& read) { ranking = read; });
  if (!ranking) {
    SetShown(loadbar, false);
    ShowNotStarted();
    co_return;
  }

  // The player's line may have been another's before, and pinned.
  StickPlayerField();
  // Cleared after the line is back in the list: StickPlayerField does nothing without
  // currentPlayer, and isPinned would stay set.
  currentPlayer = {};
  const std::vector<online::PlayerLeaderboard>& entries = ranking->statisticCompetition;
  const std::string& userId = session::SaveManager::UserID();
  for (std::size_t index = 0; index < entries.size(); ++index) {
    // Lines from an earlier build are reused at once. New ones are made one per frame, which
    // spreads a long first ranking over many frames instead of stalling one.
    if (index >= players.size()) {
      ResizeCopies(players, playerViewPrefab, index + 1);
      co_await engine::NextFrame();
    }
    // Without a user ID no line counts as the player's, even if an entry has an empty ID as well.
    const bool isPlayer = !userId.empty() && entries[index].userId == userId;
    players[index]->Init(static_cast<int>(index) + 1, entries[index], isPlayer);
    if (isPlayer) currentPlayer = players[index];
  }
  // Drops the lines left from a longer ranking: after 50 entries, one of 30 removes the last 20.
  ResizeCopies(players, playerViewPrefab, entries.size());

  co_await engine::Seconds(kSettleSeconds);
  CalculateContentSize();
  // Culls and pins for the present offset, without waiting for the first scroll event.
  OnScroll();
  SetShown(activeLeaderboard, true);
  SetShown(loadbar, false);
}

// The countdown

void LeaderboardView::Update() {
  if (isPhaseOver || !LeaderboardManager::IsInit()) return;
  timer += engine::DeltaTime();
  if (timer < kCountdownSeconds) return;
  timer = 0;
  UpdateCountdown();
}

void LeaderboardView::UpdateCountdown() {
  engine::DateTime end;
  Ref<engine::Label> target = leaderboardStartTime;
  std::string key = "LeaderboardTimerStart";
  if (LeaderboardManager::LeaderboardIsWork()) {
    end = LeaderboardManager::GetTimeLifeLeaderboard();
    target = leaderboardEndTime;
    key = "LeaderboardTimerEnd";
  } else if (LeaderboardManager::LeaderboardIsBreak()) {
    end = LeaderboardManager::GetTimeBreakeLeaderboard();
  } else if (LeaderboardManager::LeaderboardIsAwaitStart()) {
    end = LeaderboardManager::GetTimeStartLeaderboard();
  }

  const double remaining = (end - core::TimeTick::Now()).TotalSeconds();
  // Clamped for display; the raw value below decides whether the phase has ended.
  const float shown = static_cast<float>(std::max(remaining, 0.0));
  target->SetKey(key, {"<color=orange>" + core::Utility::FloatToTimeFormat(shown) + "</color>"});
  if (remaining > 0) return;
  // The manager reads the status anew at the end of each phase, and then the page is shown again.
  isPhaseOver = true;
  // An IEShow still under way would otherwise reveal the ranking after its phase has ended.
  StopAllRoutines();
  SetShown(activeLeaderboard, false);
  SetShown(loadbar, false);
  ShowNotStarted();
}

// The list

float LeaderboardView::RowPitch() const {
  const engine::Widget& row = playerViewPrefab->RectTransform();
  // A row 100 high with a spacing of 20 gives a pitch of 120.
  return row.FixedSize(engine::kVertical).value_or(row.Size().y) + spacing;
}

void LeaderboardView::CalculateContentSize() {
  // Ten lines with a pitch of 120 make 1200, which includes one gap below the last line.
  const float height = RowPitch() * static_cast<float>(players.size());
  content->SetSizeDelta({content->SizeDelta().x, height});
}

bool LeaderboardView::ContentInRect(int index) const {
  const float pitch = RowPitch();
  const float scrolled = scrollRect->Offset();
  const float top = static_cast<float>(index) * pitch;
  // With a pitch of 120, an offset of 600 and a viewport 500 high, tops from 480 to 1220 pass, so
  // indices 4 to 10 are drawn. The spare line at each edge keeps a partly visible one from
  // vanishing.
  return scrolled - pitch <= top && top <= scrolled + viewport->Size().y + pitch;
}

void LeaderboardView::OnScroll() {
  const float pitch = RowPitch();
  const float scrolled = scrollRect->Offset();
  const float visible = viewport->Size().y;
  if (currentPlayer) {
    // Position counts from 1, so this is the lower end of the line's slot. With a pitch of 120, an
    // offset of 600 and 500 visible, places 6 to 9 (720 to 1080) lie wholly in view and stay in
    // the list; place 5 is pinned at the top and place 10 at the bottom.
    const float bottom = pitch * static_cast<float>(currentPlayer->Position());
    if (scrolled + pitch <= bottom && bottom <= scrolled + visible) {
      StickPlayerField();
    } else if (bottom <= scrolled + visible) {
      UnstickPlayerField(-pitch / 2);
    } else {
      // Half a pitch above the lower edge: with a pitch of 120 and 500 visible, the centre is at
      // -440.
      UnstickPlayerField(pitch / 2 - visible);
    }
  }
  for (std::size_t index = 0; index < players.size(); ++index) {
    players[index]->SetActive(ContentInRect(static_cast<int>(index)));
  }
}

void LeaderboardView::StickPlayerField() {
  if (!isPinned || !currentPlayer) return;
  isPinned = false;
  engine::Node& row = currentPlayer->GetNode();
  // Read before anything moves, while the placeholder still marks the slot that the line returns
  // to.
  const int place = empty->SiblingIndex();
  row.SetParent(&content->GetNode());
  row.SetSiblingIndex(place);
  empty->SetActive(false);
  empty->SetAsLastSibling();
}

void LeaderboardView::UnstickPlayerField(float position) {
  if (!currentPlayer) return;
  engine::Node& row = currentPlayer->GetNode();
  engine::Widget& rect = currentPlayer->RectTransform();
  if (!isPinned) {
    isPinned = true;
    // The neighbour in front is remembered instead of an index, because the moves below shift the
    // indices. The line therefore needs a sibling before it.
    const Ref<engine::Node> before = row.Parent()->Children()[row.SiblingIndex() - 1];
    row.SetParent(&contentEmpty->GetNode());
    empty->SetAsLastSibling();
    // The neighbour's index is read again only now, after the line has left and the placeholder
    // has gone to the end, so it is the final one.
    empty->SetSiblingIndex(before->SiblingIndex() + 1);
    empty->SetActive(true);
  }
  // Anchored to the overlay's top left corner and placed by its centre, which is why x below is
  // half the width. This is repeated on each call, as a pinned line can jump from one edge to the
  // other.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0.5f, 0.5f});
  // Its own size, now that no layout gives it one: as wide as the place for it.
  const engine::Vector2 size{contentEmpty->Size().x, RowPitch() - spacing};
  rect.SetSizeDelta({});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({size.x / 2, position});
}

}  // namespace ui
