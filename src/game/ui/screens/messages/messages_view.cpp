/*
 * Brings notices about items, relations, energy and quests to the screen. The public calls end in
 * ShowMessage, which queues the text and starts a release if there is room. A release waits, turns
 * the oldest queued message into a copy of the template and gives it Remove as its callback; when
 * the notice expires, Remove destroys it and looks for more in the queue.
 */
#include "game/ui/screens/messages/messages_view.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/sprite.h"
#include "game/core/event_bus.h"
#include "game/core/items/item.h"
#include "game/ui/kit/widgets/markup.h"

namespace ui {

namespace {

using engine::Ref;
using engine::Sprite;

constexpr double kGapSeconds = 0.5;

}  // namespace

ENGINE_REGISTER(MessagesView);

void MessagesView::Describe(engine::Fields<MessagesView>& fields) {
  fields.Required("messageTemplate", &MessagesView::messageTemplate);
  fields.Optional("maxCountMessageShow", &MessagesView::maxCountMessageShow);
  fields.Optional("lifeTimeMessage", &MessagesView::lifeTimeMessage);
  fields.Optional("addColor", &MessagesView::addColor);
  fields.Optional("removeColor", &MessagesView::removeColor);
  fields.Optional("energy", &MessagesView::energy);
  fields.Optional("quest", &MessagesView::quest);
}

void MessagesView::OnCreate() {
  messageTemplate->GetNode().SetActive(false);
  core::EventBus::Subscribe(this);
}

void MessagesView::ShowMessage(Ref<Sprite> sprite, std::string_view text) {
  // The text is copied, since it may wait in the queue longer than the caller's string lives.
  messages.push_back({sprite, std::string(text)});
  ReleaseIfThereIsRoom();
}

void MessagesView::ShowNewQuestMessage(std::string_view nameQuest) {
  ShowMessage(quest, fmt::format("{}:\n{}", engine::Translate("UI", "NewQuest"), nameQuest));
}

void MessagesView::AddItemMessage(Ref<core::Item> item, int count) {
  ShowMessage(item->Icon(), Gain(item->NameItem(), count));
}

void MessagesView::RemoveItemMessage(Ref<core::Item> item, int count) {
  ShowMessage(item->Icon(), Loss(item->NameItem(), count));
}

void MessagesView::AddRelationMessage(Ref<Sprite> sprite, std::string_view npc, int count) {
  ShowMessage(sprite, Gain(npc, count));
}

void MessagesView::RemoveRelationMessage(Ref<Sprite> sprite, std::string_view npc, int count) {
  ShowMessage(sprite, Loss(npc, count));
}

void MessagesView::AddEnergyMessage(int count) {
  ShowMessage(energy, Gain(engine::Translate("UI", "FeedEnergy"), count));
}

void MessagesView::RemoveEnergyMessage(int count) {
  ShowMessage(energy, Loss(engine::Translate("UI", "FeedEnergy"), count));
}

std::string MessagesView::Gain(std::string_view name, int count) const {
  // A name of "Wood" and a count of 3 give "Wood +3" with the number in addColor. The sign is
  // added here, so the count is expected without one.
  return fmt::format("{} {}", name, Colored(fmt::format("+{}", count), addColor));
}

std::string MessagesView::Loss(std::string_view name, int count) const {
  return fmt::format("{} {}", name, Colored(fmt::format("-{}", count), removeColor));
}

void MessagesView::ReleaseIfThereIsRoom() {
  if (!messages.empty() && std::ssize(messagesView) < maxCountMessageShow) StartRoutine(Release());
}

engine::Routine MessagesView::Release() {
  // A message alone in the queue comes out without delay, a second waits 0.5 seconds and a third
  // 1. The queue must not be empty here, because size() is unsigned and 0 - 1 would wrap to a huge
  // number.
  co_await engine::Seconds(static_cast<double>(messages.size() - 1) * kGapSeconds);
  // Another release may have taken the last message during the wait.
  if (messages.empty()) co_return;

  const auto view = engine::Instantiate(messageTemplate, messageTemplate->GetNode().Parent());
  view->GetNode().SetActive(true);
  messagesView.push_back(view);
  view->Init(messages.front(), lifeTimeMessage,
             engine::Guarded(this, [this](Ref<GlobalMessageView> ended) { Remove(ended); }));
  // Comes after Init, which reads the message by reference.
  messages.pop_front();
}

void MessagesView::Remove(Ref<GlobalMessageView> view) {
  // The view has to leave the list first, or its place would still count as taken when the queue
  // is checked.
  std::erase(messagesView, view);
  view->GetNode().Destroy();
  ReleaseIfThereIsRoom();
}

}  // namespace ui
