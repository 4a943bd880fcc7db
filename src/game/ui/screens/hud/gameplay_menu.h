#pragma once

#include "game/core/events/shell_handlers.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class FadeGroup;
class Label;
class Picture;
}  // namespace engine

namespace quests {
class Quest;
class StageQuest;
}  // namespace quests

namespace ui {

class MessageView;
class QuestsView;
class ZoneView;

/// The HUD, which stays open for as long as a location does. It has the buttons that open menus;
/// the controls and gauges on it work by themselves, through the event bus.
class GameplayMenu : public AbstractMenuUI, public core::IBundleLoadHandler {
 public:
  static void Describe(engine::Fields<GameplayMenu>& fields);

  /// Shows all of it.
  void Open() override;
  /// Hides the controls and the markers, while another menu is open.
  void Close() override;
  /// Hides all of it, for a conversation.
  void HideAll();

  void SetActiveQuestView(bool value);
  void SetActiveZoneView(bool value);
  engine::Ref<MessageView> GetMessageView() const { return messageView; }

 private:
  void OnCreate() override;
  void Start() override;

  void OpenBundleLoad() override {}
  void ProgressLoad(float value, std::int64_t allSize) override;
  void CloseBundleLoad() override;

  void BindButtons();
  void UpdateQuest(engine::Ref<quests::Quest> quest, engine::Ref<quests::StageQuest> stageQuest);

  engine::Ref<engine::FadeGroup> canvasGroup;
  engine::Ref<engine::FadeGroup> control;
  engine::Ref<engine::FadeGroup> targets;  ///< The markers over things in the world.
  engine::Ref<MessageView> messageView;
  engine::Ref<engine::Button> socialButton;
  engine::Ref<engine::Button> inventoryButton;
  engine::Ref<engine::Node> questAnimation;  ///< Hints that a quest needs a closer friendship.
  engine::Ref<engine::Button> questButton;
  engine::Ref<engine::Button> leaderboardButton;
  engine::Ref<engine::Button> food1Button;
  engine::Ref<engine::Button> food2Button;
  engine::Ref<engine::Button> buildButton;
  engine::Ref<engine::Button> gardenButton;
  engine::Ref<engine::Button> phoneButton;
  engine::Ref<QuestsView> questsView;
  /// Hides the quest box and keeps it in its place, so that a lesson pointing at it waits.
  engine::Ref<engine::FadeGroup> questBox;
  engine::Ref<ZoneView> zoneView;
  engine::Ref<engine::Node> loadBundleView;
  engine::Ref<engine::Label> progressText;
  engine::Ref<engine::Picture> progressFill;
};

}  // namespace ui
