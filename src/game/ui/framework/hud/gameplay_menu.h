#pragma once

#include "game/ui/framework/host/abstract_menu_ui.h"

namespace ui {

class MessageView;

/// The HUD. Not built yet: all of it; these are the calls that its host makes.
class GameplayMenu : public AbstractMenuUI {
 public:
  void SetActiveQuestView(bool /*value*/) {}
  void SetActiveZoneView(bool /*value*/) {}
  engine::Ref<MessageView> GetMessageView() const { return messageView; }

 private:
  engine::Ref<MessageView> messageView;
};

}  // namespace ui
