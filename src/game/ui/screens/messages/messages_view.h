#pragma once

#include <deque>
#include <vector>
#include "engine/base/values/color.h"
#include "game/events/message_handlers.h"
#include "game/ui/screens/messages/global_message_view.h"

namespace ui {

/// The feed of gains, losses and new quests. Notices wait in a queue and come out one by one.
class MessagesView : public engine::Component, public events::IGlobalMessageUIHandler {
 public:
  static void Describe(engine::Fields<MessagesView>& fields);

  void ShowMessage(engine::Ref<engine::Sprite> sprite, std::string_view text) override;
  void ShowNewQuestMessage(std::string_view nameQuest) override;
  void AddItemMessage(engine::Ref<core::Item> item, int count) override;
  void RemoveItemMessage(engine::Ref<core::Item> item, int count) override;
  void AddRelationMessage(engine::Ref<engine::Sprite> sprite, std::string_view npc,
                          int count) override;
  void RemoveRelationMessage(engine::Ref<engine::Sprite> sprite, std::string_view npc,
                             int count) override;
  void AddEnergyMessage(int count) override;
  void RemoveEnergyMessage(int count) override;

 private:
  void OnCreate() override;
  std::string Gain(std::string_view name, int count) const;
  std::string Loss(std::string_view name, int count) const;
  void ReleaseIfThereIsRoom();
  engine::Routine Release();
  void Remove(engine::Ref<GlobalMessageView> view);

  engine::Ref<GlobalMessageView> messageTemplate;
  int maxCountMessageShow = 3;  ///< With that many on screen, new ones wait.
  float lifeTimeMessage = 5;    ///< In seconds.
  engine::Color addColor;
  engine::Color removeColor;
  engine::Ref<engine::Sprite> energy;
  engine::Ref<engine::Sprite> quest;

  std::vector<engine::Ref<GlobalMessageView>> messagesView;  ///< On screen, oldest first.
  std::deque<Message> messages;                              ///< Waiting.
};

}  // namespace ui
