#include "game/ui/screens/tutorial/tutorial_menu.h"

#include <algorithm>
#include <utility>

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/events/quest_handlers.h"
#include "game/player/input/input_manager.h"
#include "game/quests/tutorial/tutorial_area.h"
#include "game/ui/host/menu_host.h"
#include "game/ui/screens/tutorial/hand_animation.h"

namespace ui {

using engine::Rect;
using engine::Ref;
using engine::Vector2;
using quests::TutorialArea;

namespace {

/// Puts a widget on a rectangle of the screen, whatever its parent's layout, with its node in the
/// middle.
void PlaceOnScreen(engine::Widget& widget, const Rect& rect) {
  const Ref<engine::Node> parent = widget.GetNode().Parent();
  const Ref<engine::Widget> parentWidget = parent ? parent->Get<engine::Widget>() : nullptr;
  const Vector2 origin = parentWidget ? parentWidget->ScreenRect().min : Vector2(0);
  widget.SetAnchors(Vector2(0), Vector2(0));
  widget.SetPivot(Vector2(0.5f));
  widget.SetSizeDelta(glm::max(rect.Size(), Vector2(0)));
  widget.SetAnchoredPosition(rect.Center() - origin);
}

Rect Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

}  // namespace

ENGINE_REGISTER(TutorialMenu);

void TutorialMenu::Describe(engine::Fields<TutorialMenu>& fields) {
  fields.Required("outlineArea", &TutorialMenu::outlineArea);
  fields.Required("selectableArea", &TutorialMenu::selectableArea);
  fields.Required("backgroundArea", &TutorialMenu::backgroundArea);
  fields.Required("backgroundCanvasGroup", &TutorialMenu::backgroundCanvasGroup);
  fields.Required("text", &TutorialMenu::text);
  fields.Required("handView", &TutorialMenu::handView);
  fields.Required("handAnimation", &TutorialMenu::handAnimation);
  fields.Required("selectableImage", &TutorialMenu::selectableImage);
  fields.Required("backgroundButton", &TutorialMenu::backgroundButton);
  fields.Required("okButton", &TutorialMenu::okButton);
  fields.Required("shades", &TutorialMenu::shades);
  fields.Optional("corners", &TutorialMenu::corners);
  fields.Optional("padding", &TutorialMenu::padding);
  fields.Optional("hintGap", &TutorialMenu::hintGap);
  fields.Optional("screenMargin", &TutorialMenu::screenMargin);
  fields.Optional("handReach", &TutorialMenu::handReach);
}

void TutorialMenu::OnCreate() {
  canvasGroup = GetNode().GetOrAdd<engine::FadeGroup>();
  rectTransform = GetNode().Get<engine::Widget>();
  backgroundButton->onClick.Add(this, &TutorialMenu::NextStage);
  okButton->onClick.Add(this, &TutorialMenu::NextStage);
  TutorialArea::OnAdd.Add(this, &TutorialMenu::OnAddTutorialArea);
  TutorialArea::OnUpdate.Add(this, &TutorialMenu::OnUpdateTutorialArea);
  TutorialArea::OnRemove.Add(this, &TutorialMenu::OnRemoveTutorialArea);
}

void TutorialMenu::OnDestroy() {
  TutorialArea::OnAdd.Remove(this);
  TutorialArea::OnUpdate.Remove(this);
  TutorialArea::OnRemove.Remove(this);
}

void TutorialMenu::Open() { canvasGroup->SetShown(true); }

void TutorialMenu::Close() { canvasGroup->SetShown(false); }

bool TutorialMenu::IsActive() const { return canvasGroup && canvasGroup->BlocksPointer(); }

bool TutorialMenu::IsStepShown() const { return selectableArea->GetNode().IsActiveSelf(); }

void TutorialMenu::Init(std::vector<Step> steps, bool hand) {
  tutorialQuestUIStages = std::move(steps);
  isHand = hand;
  currentStage = 0;
  UpdateView();
}

void TutorialMenu::NextStage() {
  ++currentStage;
  UpdateView();
}

const TutorialMenu::Step* TutorialMenu::CurrentStep() const {
  if (currentStage < 0 || currentStage >= static_cast<int>(tutorialQuestUIStages.size())) {
    return nullptr;
  }
  return &tutorialQuestUIStages[currentStage];
}

void TutorialMenu::UpdateView() {
  if (const Step* step = CurrentStep()) {
    UpdateArea(TutorialArea::GetTutorialAreaByKey(step->Key), step->Key);
    return;
  }
  Close();
  if (isHand) {
    core::EventBus::RaiseEvent(&events::ITutorialHandler::CloseHandTutorial);
  } else {
    core::EventBus::RaiseEvent(&events::ITutorialHandler::CloseTutorial);
  }
}

void TutorialMenu::UpdateArea(Ref<TutorialArea> area, std::string key) {
  Close();
  showing.Stop();
  shownArea = nullptr;
  // While the screen is taken down, its areas go, and there is nothing left to show.
  if (GetNode().IsActive()) showing = StartRoutine(Show(area, std::move(key)));
}

engine::Routine TutorialMenu::Show(Ref<TutorialArea> area, std::string key) {
  selectableArea->GetNode().SetActive(false);
  co_await engine::NextFrame();
  while (!area) {
    area = TutorialArea::GetTutorialAreaByKey(key);
    co_await engine::NextFrame();
  }
  // An area that goes meanwhile moves the lesson on, which stops this routine.
  while (area && !CanPointAt(*area)) co_await engine::NextFrame();
  if (area && area->AwaitShow() > 0) co_await engine::Seconds(area->AwaitShow());
  if (area) Display(area);
}

void TutorialMenu::Display(Ref<TutorialArea> area) {
  const Step& step = *CurrentStep();
  // A step that holds nothing back, as one that comes up while the player walks past its object,
  // leaves the controls to the player as the hand does.
  if (!isHand && step.TypeUI != Step::Type::NonClickable) LetGoOfTheControls();

  shownArea = area;
  selectableArea->GetNode().SetActive(true);

  const bool hasText = !step.KeyText.empty();
  if (hasText) {
    text->SetKey(step.KeyText, {}, "Tutorial");
  } else {
    text->SetText("");
  }
  text->GetNode().SetActive(hasText);
  text->GetNode().Parent()->SetActive(hasText || step.TypeUI == Step::Type::ButtonOkClickable);

  backgroundCanvasGroup->SetAlpha(step.backgroundAlpha);

  handView->SetAsLastSibling();
  handView->SetActive(step.ShowHand);
  handAnimation->SetTrigger(step.HandAnimationType == Step::HandType::Press ? "IsPress"
                                                                            : "IsClick");
  UpdateAreaType(step.TypeUI);
  Follow();
  Open();
}

bool TutorialMenu::CanPointAt(const TutorialArea& area) const {
  // A menu that leaves the HUD up, as the settings do, covers it all the same: a lesson on the HUD
  // would lie over that menu and keep the player from closing it.
  const Ref<MenuHost> host = GetNode().GetInParents<MenuHost>();
  return area.IsActive() && !(host && host->IsCovered(area.GetNode()));
}

void TutorialMenu::LetGoOfTheControls() {
  // A held action button stays held: a step that comes up while the player works something, as
  // one on that very thing does, would otherwise break off the work in hand.
  const bool isActing = player::InputManager::Instance() && player::InputManager::IsAction();
  player::InputManager::Reset();
  if (isActing) player::InputManager::SetAction(true);
}

void TutorialMenu::UpdateAreaType(Step::Type type) {
  using Type = Step::Type;
  const bool windowCatches = type == Type::BackgroundClickable || type == Type::ButtonOkClickable;
  const bool backgroundAdvances = type == Type::BackgroundClickable || type == Type::AnyClickable;
  selectableImage->SetBlocksPointer(windowCatches);
  backgroundButton->SetEnabled(backgroundAdvances);
  okButton->GetNode().SetActive(type == Type::ButtonOkClickable);
  backgroundCanvasGroup->SetBlocksPointer(type != Type::NonClickable);
}

void TutorialMenu::LateUpdate() {
  if (!shownArea || !IsStepShown()) return;
  // A menu has come over the element, or the HUD has gone: the step waits until it is back, and
  // does not hold that menu back meanwhile.
  if (!CanPointAt(*shownArea)) return UpdateArea(shownArea, shownArea->Key());
  Follow();
}

void TutorialMenu::Follow() {
  const Rect screen = rectTransform ? rectTransform->ScreenRect() : Rect{};
  const Rect element = Around(shownArea->Center(), shownArea->Size());
  const Rect hole{element.min - Vector2(padding), element.max + Vector2(padding)};

  PlaceOnScreen(*selectableArea, hole);
  PlaceOnScreen(*outlineArea, hole);
  if (corners) PlaceOnScreen(*corners, hole);
  PlaceOnScreen(*backgroundArea, screen);
  // The veil is four bands round the hole, so that touches in the hole reach what lies below.
  const Rect bands[] = {
      {screen.min, {screen.max.x, hole.min.y}},
      {{screen.min.x, hole.max.y}, screen.max},
      {{screen.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
      {{hole.max.x, hole.min.y}, {screen.max.x, hole.max.y}},
  };
  for (std::size_t index = 0; index < std::min(shades.size(), std::size(bands)); ++index) {
    if (shades[index]) PlaceOnScreen(*shades[index], bands[index].Intersection(screen));
  }
  // The hand reaches in from below on the right; near the right or the bottom edge it comes from
  // the other side, so that it stays on the screen.
  const Vector2 point = element.Center();
  const bool fromLeft = point.x > screen.Center().x;
  const bool fromAbove = point.y - screen.min.y < handReach;
  handView->SetPosition(engine::Vector3(point, 0));
  const Vector2 side(fromLeft ? -1 : 1, fromAbove ? -1 : 1);
  handView->SetLocalScale(engine::Vector3(side, 1));

  // The hint keeps clear of the hand as well as of the element.
  Rect clear = hole;
  if (handView->IsActiveSelf()) {
    const Rect reach = HandReach();
    const Vector2 a = point + side * (reach.min - point);
    const Vector2 b = point + side * (reach.max - point);
    clear = {glm::min(clear.min, glm::min(a, b)), glm::max(clear.max, glm::max(a, b))};
  }
  PlaceHint(clear, point);
}

Rect TutorialMenu::HandReach() const {
  const Vector2 point = handView->Position();
  const Ref<engine::Widget> hand = handAnimation->GetComponent<engine::Widget>();
  if (!hand) return {point, point};
  // Where the hand can be in its motion, before it is turned to one side: it rests lifted off the
  // fingertip, down and to the right.
  const Vector2 size = hand->Size() * 1.1f;
  const Vector2 pivot = hand->Pivot();
  const float lift = handAnimation->Lift();
  return {{point.x - pivot.x * size.x, point.y - pivot.y * size.y - lift},
          {point.x + (1 - pivot.x) * size.x + lift, point.y + (1 - pivot.y) * size.y}};
}

void TutorialMenu::PlaceHint(const Rect& avoided, Vector2 center) {
  const Ref<engine::Node> panelNode = text->GetNode().Parent();
  const Ref<engine::Widget> panel = panelNode ? panelNode->Get<engine::Widget>() : nullptr;
  if (!panel || !panelNode->IsActiveSelf()) return;
  const Rect screen = rectTransform->ScreenRect();
  const Vector2 size = panel->ScreenRect().Size();
  const float margin = screenMargin;

  const float above = screen.max.y - margin - avoided.max.y - hintGap;
  const float below = avoided.min.y - hintGap - screen.min.y - margin;
  const float left = avoided.min.x - hintGap - screen.min.x - margin;
  const float right = screen.max.x - margin - avoided.max.x - hintGap;

  const auto clampX = [&](float x) {
    return std::clamp(x, screen.min.x + margin,
                      std::max(screen.min.x + margin, screen.max.x - margin - size.x));
  };
  const auto clampY = [&](float y) {
    return std::clamp(y, screen.min.y + margin,
                      std::max(screen.min.y + margin, screen.max.y - margin - size.y));
  };

  // Above if there is room, where eyes go first; else below, else beside, else wherever there is
  // most room. A step that holds nothing back goes beside first, off the menu that it points into,
  // which stays in use.
  Vector2 corner;
  const float centeredX = clampX(center.x - size.x / 2);
  const float centeredY = clampY(center.y - size.y / 2);
  const Step* step = CurrentStep();
  const bool isBesideFirst = step && step->TypeUI == Step::Type::NonClickable;
  const bool fitsBeside = right >= size.x || left >= size.x;
  const Vector2 beside = {
      right >= left ? avoided.max.x + hintGap : avoided.min.x - hintGap - size.x, centeredY};
  if (fitsBeside && (isBesideFirst || (above < size.y && below < size.y))) {
    corner = beside;
  } else if (above >= size.y) {
    corner = {centeredX, avoided.max.y + hintGap};
  } else if (below >= size.y) {
    corner = {centeredX, avoided.min.y - hintGap - size.y};
  } else if (std::max(above, below) >= std::max(left, right)) {
    corner = {centeredX,
              clampY(above >= below ? avoided.max.y + hintGap : avoided.min.y - hintGap - size.y)};
  } else {
    corner = {clampX(beside.x), centeredY};
  }
  // Its size is left to its content.
  panel->SetAnchors(Vector2(0), Vector2(0));
  panel->SetPivot(Vector2(0));
  panel->SetAnchoredPosition(corner - screen.min);
}

bool TutorialMenu::IsCurrentKey(const Ref<TutorialArea>& area) const {
  const Step* step = CurrentStep();
  return area && step && area->Key() == step->Key;
}

void TutorialMenu::OnAddTutorialArea(Ref<TutorialArea> area) {
  if (IsCurrentKey(area)) UpdateArea(area, area->Key());
}

void TutorialMenu::OnUpdateTutorialArea(Ref<TutorialArea> area) {
  if (IsCurrentKey(area) && IsStepShown()) NextStage();
}

void TutorialMenu::OnRemoveTutorialArea(Ref<TutorialArea> area) {
  if (IsCurrentKey(area)) NextStage();
}

}  // namespace ui
