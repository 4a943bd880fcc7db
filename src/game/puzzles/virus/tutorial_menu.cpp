/*
 * Shows queued explanations one at a time. The message on the screen stays at the head of the
 * queue until OK removes it, and ShowHead is the single place that starts the routine for the
 * next. That routine waits, lays the frame and texts around the element, and only then reveals the
 * group.
 */
#include "game/puzzles/virus/tutorial_menu.h"

#include <cmath>

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"

namespace puzzles::virus {
namespace {

constexpr double kDelay = 0.5;        ///< Seconds before a message shows.
constexpr float kOutlineMargin = 25;  ///< Between the element and its frame, on each side.

}  // namespace

ENGINE_REGISTER_AS(TutorialMenu, "VirusTutorialMenu");

void TutorialMenu::Describe(engine::Fields<TutorialMenu>& fields) {
  fields.Required("canvas", &TutorialMenu::canvas);
  fields.Required("outlineArea", &TutorialMenu::outlineArea);
  fields.Required("selectableArea", &TutorialMenu::selectableArea);
  fields.Required("softMask", &TutorialMenu::softMask);
  fields.Required("textViewArea", &TutorialMenu::textViewArea);
  fields.Required("title", &TutorialMenu::title);
  fields.Required("lable", &TutorialMenu::lable);
  fields.Required("okButton", &TutorialMenu::okButton);
}

void TutorialMenu::OnCreate() {
  canvasGroup = GetComponent<engine::FadeGroup>();
  if (!canvasGroup) canvasGroup = GetNode().Add<engine::FadeGroup>();
  okButton->onClick.Add(this, &TutorialMenu::OnClickOk);
  canvasGroup->SetShown(false);
}

void TutorialMenu::OnEnable() {
  // Hiding the board stops the routine of the message on the screen; it starts again from here.
  if (messages.empty()) return;
  // Hidden again for the new delay, so that IsShowing does not report a message that is still
  // being laid out.
  canvasGroup->SetShown(false);
  ShowHead();
}

// A waiting message alone is not enough: during the delay the queue is filled but the group is
// still hidden.
bool TutorialMenu::IsShowing() const { return !messages.empty() && canvasGroup->Alpha() > 0; }

void TutorialMenu::ShowTutorual(engine::Ref<engine::Widget> rect, std::string textTitle,
                                std::string textLable) {
  messages.push_back({rect, std::move(textTitle), std::move(textLable)});
  // With more than one message, the head is already shown or pending, and restarting it would
  // interrupt the player's reading.
  if (messages.size() == 1) ShowHead();
}

void TutorialMenu::DropGone() {
  // Has to be read before the erase, which puts another message at the front. If only later
  // messages are gone, the one on the screen is left alone.
  const bool isHeadGone = !messages.empty() && !messages.front().rect;
  std::erase_if(messages, [](const Message& message) { return !message.rect; });
  if (!isHeadGone) return;
  canvasGroup->SetShown(false);
  ShowHead();
}

void TutorialMenu::OnClickOk() {
  canvasGroup->SetShown(false);
  if (messages.empty()) return;
  messages.pop_front();
  ShowHead();
}

void TutorialMenu::ShowHead() {
  while (!messages.empty() && !messages.front().rect) messages.pop_front();
  // Ends a routine still waiting for an earlier head, so that two never lay out the same widgets.
  StopAllRoutines();
  // On an inactive node the message just stays queued, and OnEnable starts it.
  if (!messages.empty() && GetNode().IsActive()) StartRoutine(IEUpdateArea());
}

engine::Routine TutorialMenu::IEUpdateArea() {
  co_await engine::Seconds(kDelay);
  // The queue still has a head after the delay, because whatever removes the head goes through
  // ShowHead, which stops this routine.
  const Message& message = messages.front();
  if (!message.rect) {
    // Its cell went with the board it was on.
    ShowHead();
    co_return;
  }
  softMask->SetActive(false);
  const engine::Rect area = message.rect->ScreenRect();
  const engine::Vector2 size = area.Size();
  const engine::Vector3 centre(area.Center(), 0);

  outlineArea->GetNode().SetPosition(centre);
  // The margin counts on both sides: an element of 100 by 60 gets a frame of 150 by 110.
  outlineArea->SetSizeDelta(size + 2 * kOutlineMargin);
  selectableArea->GetNode().SetPosition(centre);
  selectableArea->SetSizeDelta(size);
  title->SetText(message.textTitle);
  lable->SetText(message.textLable);
  co_await engine::NextFrame();

  // The mask was off while the areas moved, and comes back one frame later, over their new places.
  softMask->SetActive(true);
  const bool isOnLeft = area.Center().x < canvas->ScreenRect().Center().x;
  const engine::Vector2 at = textViewArea->AnchoredPosition();
  // The box goes to the side opposite the element. Taking the absolute value first makes the
  // result independent of the last message: an x of -300 becomes 300 for an element on the left,
  // and stays -300 for one on the right.
  textViewArea->SetAnchoredPosition({isOnLeft ? std::abs(at.x) : -std::abs(at.x), at.y});
  canvasGroup->SetShown(true);
}

}  // namespace puzzles::virus
