#pragma once

#include <string>
#include <vector>

#include "engine/base/values/rect.h"
#include "engine/scene/routine.h"
#include "game/quests/data/quest_data.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class FadeGroup;
class Label;
class Picture;
class Widget;
}  // namespace engine

namespace quests {
class TutorialArea;
}

namespace ui {

class HandAnimation;

/// Plays a lesson: for each step it darkens the screen round the element that the step names, shows
/// the hint and the hand, lets through only the touches that the step allows, and goes on when the
/// player has done what it asks. After the last step it asks to be closed.
///
/// The regular overlay clears the player's input at each step it shows; a second one, in hand
/// mode, points at things in the world and leaves the input alone.
class TutorialMenu : public AbstractMenuUI {
 public:
  using Step = quests::TutorialQuestUIStage;

  static void Describe(engine::Fields<TutorialMenu>& fields);

  void Open() override;
  void Close() override;
  /// Shows the current step, once its element can be used, and hides it again while it cannot;
  /// after the last one, asks the host to close the overlay.
  void UpdateView() override;
  MenuLayer Layer() const override { return MenuLayer::Tutorial; }

  void Init(std::vector<Step> steps, bool hand);
  void NextStage();
  /// Waits for `area`, or for an area of `key` while it is empty, and shows the step then.
  void UpdateArea(engine::Ref<quests::TutorialArea> area, std::string key);

  /// Whether it is shown and stops touches.
  bool IsActive() const;
  bool IsHand() const { return isHand; }
  const std::vector<Step>& Steps() const { return tutorialQuestUIStages; }
  int CurrentStage() const { return currentStage; }
  /// Whether the current step is on the screen, and not waiting for its element.
  bool IsStepShown() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;

  engine::Routine Show(engine::Ref<quests::TutorialArea> area, std::string key);
  void Display(engine::Ref<quests::TutorialArea> area);
  void UpdateAreaType(Step::Type type);
  /// Whether the step can show on `area` now: it can be used, and no menu lies over it.
  bool CanPointAt(const quests::TutorialArea& area) const;
  /// Lets go of the stick, sprint and the hoverboard's drive.
  void LetGoOfTheControls();
  /// Keeps the window on the element, which may move, and the hint beside it.
  void Follow();
  /// Puts the hint beside `avoided`, as near `center` as the screen lets it be.
  void PlaceHint(const engine::Rect& avoided, engine::Vector2 center);
  /// Around the hand in all its motion, as it stands before it is turned to a side.
  engine::Rect HandReach() const;

  const Step* CurrentStep() const;
  bool IsCurrentKey(const engine::Ref<quests::TutorialArea>& area) const;
  void OnAddTutorialArea(engine::Ref<quests::TutorialArea> area);
  void OnUpdateTutorialArea(engine::Ref<quests::TutorialArea> area);
  void OnRemoveTutorialArea(engine::Ref<quests::TutorialArea> area);

  engine::Ref<engine::Widget> outlineArea;     ///< The glow round the element.
  engine::Ref<engine::Widget> selectableArea;  ///< The window over the element.
  engine::Ref<engine::Widget> backgroundArea;  ///< The veil, with a hole for the window.
  engine::Ref<engine::FadeGroup> backgroundCanvasGroup;
  engine::Ref<engine::Label> text;  ///< The hint, in a panel that shows only with one.
  engine::Ref<engine::Node> handView;
  engine::Ref<HandAnimation> handAnimation;
  engine::Ref<engine::Picture> selectableImage;  ///< Stops touches to the element when it blocks.
  engine::Ref<engine::Button> backgroundButton;  ///< Goes on when the veil is tapped.
  engine::Ref<engine::Button> okButton;
  /// The four bands of the veil round the window: below, above, left and right.
  std::vector<engine::Ref<engine::Widget>> shades;
  engine::Ref<engine::Widget> corners;  ///< Rounds the window's corners off, in the veil's shade.
  engine::Ref<engine::FadeGroup> canvasGroup;
  engine::Ref<engine::Widget> rectTransform;

  std::vector<Step> tutorialQuestUIStages;
  int currentStage = 0;
  bool isHand = false;

  engine::RoutineHandle showing;
  engine::Ref<quests::TutorialArea> shownArea;  ///< While its step is on the screen.
  float padding = 14;       ///< Between the element and the edge of the window, in screen units.
  float hintGap = 28;       ///< Between the window and the hint.
  float screenMargin = 24;  ///< That the hint keeps from the edges.
  float handReach = 200;    ///< How far the hand reaches below its fingertip.
};

}  // namespace ui
