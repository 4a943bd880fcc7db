/*
 * Runs the menu that opens on a character, from the camera's turn towards them to its return to
 * the player. Init stores the character and the player, and UpdateView then works out from the
 * character, the dialogue database and the active quests which buttons, timers and hints to show.
 * The clicks start conversations, raise events for other menus or settle an order, and what raises
 * the friendship passes through Relation. Nothing about the offers is stored between redraws, so
 * UpdateView has to run again after a change.
 */
#include "game/ui/menus/social/npc_menu.h"

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/text/label.h"
#include "game/characters/npc.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/items/item_manager.h"
#include "game/core/records/quest_data_json.h"
#include "game/core/utility.h"
#include "game/events/menu_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/player_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/quests/dialogue/dialogue_handler.h"
#include "game/quests/dialogue/player_dialogue_inventory_handler.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/social/relation_hints.h"

namespace ui {

using core::EventBus;
using engine::Ref;
using events::IGlobalMessageUIHandler;

namespace {

/// How the camera looks at a character whose menu is open: from the front, a little from above.
const engine::Vector3 kCameraOffset{0, 0, 0};
const engine::Vector3 kCameraRotation{-20, 0, 0};

}  // namespace

ENGINE_REGISTER(NPCMenu);

void NPCMenu::Describe(engine::Fields<NPCMenu>& fields) {
  fields.Required("quest", &NPCMenu::quest);
  fields.Required("orderQuest", &NPCMenu::orderQuest);
  fields.Required("talk", &NPCMenu::talk);
  fields.Required("gift", &NPCMenu::gift);
  fields.Required("exit", &NPCMenu::exit);
  fields.Required("canvasGroup", &NPCMenu::canvasGroup);
  fields.Required("giftTimerGO", &NPCMenu::giftTimerGO);
  fields.Required("giftActive", &NPCMenu::giftActive);
  fields.Required("giftTimeText", &NPCMenu::giftTimeText);
  fields.Required("talkTimerGO", &NPCMenu::talkTimerGO);
  fields.Required("talkActive", &NPCMenu::talkActive);
  fields.Required("talkTimeText", &NPCMenu::talkTimeText);
  fields.Required("questAnimation", &NPCMenu::questAnimation);
  fields.Required("talkAnimation", &NPCMenu::talkAnimation);
  fields.Required("giftAnimation", &NPCMenu::giftAnimation);
}

// Binding needs no character yet, but the handlers for quests, orders, talk and gifts use npc
// without a test, so Init has to come before a click.
void NPCMenu::OnCreate() {
  quest->onClick.Add(this, &NPCMenu::OnClickQuest);
  orderQuest->onClick.Add(this, &NPCMenu::OnClickOrderQuest);
  talk->onClick.Add(this, &NPCMenu::OnClickTalk);
  gift->onClick.Add(this, &NPCMenu::OnClickGift);
  exit->onClick.Add(this, &NPCMenu::OnClickExit);
}

// Both members are set before UpdateView, which can start the quest talk at once and then needs
// the player too.
void NPCMenu::Init(Ref<characters::NPC> newNpc, Ref<player::PlayerController> player) {
  npc = newNpc;
  playerController = player;
  UpdateView();
}

void NPCMenu::Open() {
  // Open also runs when the menu returns from a gift. For a character without relations a redraw
  // could start the quest talk over again, so the menu is left instead.
  if (npc && !npc->Data()->CanInteractRelation()) return OnClickExit();
  canvasGroup->SetAlpha(1);
  canvasGroup->SetBlocksPointer(true);
  UpdateView();
}

// Only the fade group changes. The character and the player stay stored, which lets Open redraw
// without another Init.
void NPCMenu::Close() {
  canvasGroup->SetAlpha(0);
  canvasGroup->SetBlocksPointer(false);
}

void NPCMenu::UpdateView() {
  if (!npc) return;
  const core::NPCData& data = *npc->Data();
  // A character that handles dialogue names its own point for the camera; for others the camera
  // turns to the character's node.
  const auto speaker = npc.As<quests::IDialogueHandler>();
  const Ref<engine::Node> target = speaker ? speaker->CameraTargetView() : &npc->GetNode();
  EventBus::RaiseEvent<events::ICameraHandler>([&](events::ICameraHandler& camera) {
    camera.SetTarget(target, kCameraOffset, kCameraRotation,
                     events::ICameraHandler::ShowType::Other);
  });

  // The last step of this method reads the button's active state back, so this has to be settled
  // before it.
  SetShown(quest, HasQuestToOffer());
  const Ref<quests::Quest> order = FindOrderQuest();
  SetShown(orderQuest, static_cast<bool>(order));
  // The hint on the order button needs an order that pays relation; an order for items or energy
  // alone does not help a relation quest.
  const bool orderPaysRelation = order && order->QuestData().Relation > 0;

  const bool canGift = npc->CanGift();
  const bool canTalk = npc->CanTalk();
  SetShown(giftTimerGO, !canGift);
  SetShown(giftActive, canGift);
  SetShown(talkTimerGO, !canTalk);
  SetShown(talkActive, canTalk);

  const bool isRelationQuest = IsCurrentRelationQuest();
  SetShown(questAnimation, orderPaysRelation && isRelationQuest);
  SetShown(talkAnimation, canTalk && isRelationQuest);
  SetShown(giftAnimation, canGift && isRelationQuest);

  SetShown(gift, data.CanInteractRelation());
  SetShown(talk, data.CanInteractRelation());
  // Someone without relations has nothing else to offer, so the quest talk begins at once.
  if (!data.CanInteractRelation() && quest->GetNode().IsActiveSelf()) OnClickQuest();
}

// Rewrites only the remaining times, and only for a cool-down that still runs. The switch between
// timer and active mark is made in UpdateView.
void NPCMenu::Update() {
  if (!npc) return;
  if (!npc->CanGift()) giftTimeText->SetText(core::Utility::FloatToTimeFormat(npc->GiftTime()));
  if (!npc->CanTalk()) talkTimeText->SetText(core::Utility::FloatToTimeFormat(npc->TalkTime()));
}

bool NPCMenu::HasQuestToOffer() const {
  engine::Dialogue& dialogue = engine::GetDialogue();
  const engine::DialogueDatabase* database = dialogue.Database();
  // The title is the character's name with a suffix: a character named "Baker" would need a
  // conversation "BakerQuests". Without a database or such a conversation there is nothing to
  // offer.
  const engine::DialogueConversation* conversation =
      database ? database->FindConversation(npc->ConversantName() + "Quests") : nullptr;
  if (!conversation || conversation->entries.empty()) return false;
  // Looks only at the entries linked straight from the start, and the first condition that holds
  // is enough.
  for (const int link : conversation->StartEntry().links) {
    const engine::DialogueEntry* entry = conversation->Find(link);
    // An opening without a condition is the farewell that every quest talk has.
    if (!entry || entry->condition.empty()) continue;
    if (dialogue.IsTrue(entry->condition)) return true;
  }
  return false;
}

// Searches afresh on each call, so the button in UpdateView and the click in OnClickOrderQuest
// both go by the present state of the quest log. When several orders wait, the first in the
// manager's list wins.
Ref<quests::Quest> NPCMenu::FindOrderQuest() const {
  const std::string key = npc->ConversantName();
  for (const Ref<quests::Quest>& each : quests::QuestsManager::AllActiveQuests()) {
    const core::QuestDataJSON& data = each->QuestData();
    if (data.QuestGroup == core::QuestGroup::OrderNPC && data.ConversantName == key &&
        engine::GetQuestLog().State(each->Name()) == engine::QuestState::ReturnToNPC) {
      return each;
    }
  }
  return {};
}

void NPCMenu::OnClickQuest() {
  // Quests and talk share one trigger, so the title has to be set before the conversation starts,
  // or the previous one would still stand there.
  npc->Trigger()->SetTitle(npc->ConversantName() + "Quests");
  npc->ConversationStart(playerController);
}

void NPCMenu::OnClickTalk() {
  npc->Trigger()->SetTitle(npc->ConversantName() + "Talk");
  npc->ConversationStart(playerController);
  // Within the cool-down the character still talks, but the friendship does not grow.
  if (!npc->CanTalk()) return;
  Relation(npc->ConversantName(), npc->Data()->TalkRelationScore());
  // Reached only by a talk that counted, and after its score has been added; talks during the
  // cool-down return above and leave it alone.
  npc->UpdateTalk();
}

void NPCMenu::OnClickGift() {
  if (npc->CanGift()) {
    // The handler of this event hides the menu through Close before it presents the gift menu, and
    // calls Open when that one is closed.
    EventBus::RaiseEvent(&events::IGiftUIHandler::ShowGift, npc, playerController);
  } else {
    EventBus::RaiseEvent<events::IMessageUIHandler>(
        [](events::IMessageUIHandler& panel) { panel.ShowMessagePanel("GiftMessage"); });
  }
}

// The camera goes back to the player first, while the menu still holds what that needs; the event
// after it dismisses the menu and lets the character be interacted with again.
void NPCMenu::OnClickExit() {
  if (playerController) {
    EventBus::RaiseEvent(&events::ICameraHandler::SetPlayer, &playerController->GetNode(),
                         playerController->Data()->PositionCameraPlayer());
  }
  EventBus::RaiseEvent(&events::INPCUIHandler::CloseNPCMenu);
}

void NPCMenu::OnClickOrderQuest() {
  // Looks the order up again instead of trusting the visible button. If none waits any more,
  // nothing is paid or taken and only the redraw below follows.
  if (const Ref<quests::Quest> order = FindOrderQuest()) {
    const core::QuestDataJSON& data = order->QuestData();
    Reward(data);
    const Ref<player::PlayerInventory> inventory = playerController->Inventory();
    const Ref<core::ItemsData> items = core::ItemManager::Items();
    for (const core::FastItem& stack : data.Items) {
      const core::ChangeResult change = inventory->RemoveItemCount(stack.ID(), stack.Count(), true);
      // The message reports the count that was really removed, not the count asked for. Without an
      // item catalogue it carries a null item.
      EventBus::RaiseEvent(&IGlobalMessageUIHandler::RemoveItemMessage,
                           items ? items->GetItemByID(stack.ID()) : nullptr, change.countRemoved);
    }
    // An order of level 3 reports "ORDER QUEST LEVEL 3 FINISH".
    const std::string event = fmt::format("ORDER QUEST LEVEL {0} FINISH", data.Level);
    EventBus::RaiseEvent<core::IMetricaHandler>(
        [&](core::IMetricaHandler& metrica) { metrica.ReportEvent(event); });
    // Finishing comes last, because `data` refers to the order's own record and is read up to
    // here.
    quests::QuestsManager::FinishQuest(order);
  }
  // If another order of this character waits, the button stays and now stands for that one.
  UpdateView();
}

// Uses the stored player's inventory, so Init must have run.
void NPCMenu::Reward(const core::QuestDataJSON& questData) {
  // The relation comes only with a reward of items or energy.
  if (!questData.HasReward()) return;
  const Ref<player::PlayerInventory> inventory = playerController->Inventory();
  const Ref<core::ItemsData> items = core::ItemManager::Items();
  for (const core::FastItem& stack : questData.Reward) {
    const core::ChangeResult change = inventory->AddItem(stack);
    // Reports what the inventory took in, which may differ from the size of the stack.
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::AddItemMessage,
                         items ? items->GetItemByID(stack.ID()) : nullptr, change.countAdded);
  }
  if (questData.Energy > 0) {
    if (const Ref<player::PlayerManager> manager = player::PlayerManager::Instance()) {
      manager->AddEnergy(questData.Energy);
    }
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::AddEnergyMessage, questData.Energy);
  }
  // An order that names no character has no one whose relation could grow, so its relation is
  // passed over.
  if (questData.Relation > 0 && !questData.ConversantName.empty()) {
    Relation(questData.ConversantName, questData.Relation);
  }
}

void NPCMenu::Relation(const std::string& key, double count) {
  // A change that is refused shows no hearts. Nor does a count of 0 or less, even when the change
  // went through.
  if (!quests::PlayerDialogueInventoryHandler::ChangeRelation(key, count)) return;
  if (count > 0 && npc) npc->PlayHearts();
}

}  // namespace ui
