/*
 * Puts letters into the mail list of the save and pays out what they carry when they are read.
 * Senders hand SendLetter a finished letter, and the text key decides whether it is new. The
 * version letters take a longer path: the sign-in signal starts a routine that waits for the save,
 * pauses, and then sends the authored letters whose version matches. Sending and reading both
 * change the save, write it, and raise OnUpdateMail last, so listeners see the finished state.
 */
#include "game/online/mail/mail_manager.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "engine/platform/window/application.h"
#include "engine/scene/time.h"
#include "game/core/event_bus.h"
#include "game/core/inventory/inventory_kinds.h"
#include "game/core/save/data.h"
#include "game/events/message_handlers.h"
#include "game/online/sign_in/authorization_manager.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"

namespace online {
namespace {

using session::SaveManager;

/// From the sign-in, and the save being ready, to the version's letters.
constexpr double kVersionLetterDelay = 1.0;

/// Starts the letter's quest as a side quest of its own, which sends no letter in turn.
void StartQuest(const std::string& questName) {
  engine::QuestLog& log = engine::GetQuestLog();
  // A quest that has already succeeded is not started again; one in another state goes on to
  // AddNewQuest.
  if (log.State(questName) == engine::QuestState::Success) return;
  const engine::Ref<quests::QuestsData> authored = quests::QuestsManager::GetQuestsData();
  const engine::Ref<quests::QuestData> quest =
      authored ? authored->GetQuestDataByName(questName) : nullptr;
  if (!quest) {
    engine::LogError("Quest {} is not found. Check Letter and QuestsData", questName);
    return;
  }
  // The changes below are made to this local record, which is then handed over. Clearing both the
  // flag and the letter keeps a quest that came from a letter from mailing one itself.
  core::QuestDataJSON data = quest->GetData();
  data.SendLetter = false;
  data.QuestGroup = core::QuestGroup::Side;
  data.Letter = {};
  const std::string description = log.Field(questName, "Description").AsString();
  quests::QuestsManager::AddNewQuest(questName, description, std::move(data), "");
}

}  // namespace

ENGINE_REGISTER(MailManager);

void MailManager::LetterView::Describe(engine::Fields<LetterView>& fields) {
  fields.Required("text", &LetterView::text).KeyOf("Mail");
  fields.Optional("typeLetter", &LetterView::typeLetter);
  fields.Optional("items", &LetterView::items);
  fields.Optional("questName", &LetterView::questName);
}

core::Letter MailManager::LetterView::GetLetter() const {
  std::vector<core::FastItem> stacks;
  stacks.reserve(items.size());
  // The count is settled here, so each call may give the same authored letter different amounts.
  for (const core::Resurce& entry : items) stacks.push_back(entry.GetResurce());
  return {text, typeLetter, std::move(stacks), questName};
}

void MailManager::VersionLetterView::Describe(engine::Fields<VersionLetterView>& fields) {
  fields.Required("version", &VersionLetterView::version);
  fields.Required("letterView", &VersionLetterView::letterView);
}

bool MailManager::VersionLetterView::IsCurrentVersion() const {
  // A plain text comparison: "1.4" does not match "1.4.0", and a letter is not sent to later
  // versions.
  return version == engine::Application::Version();
}

void MailManager::Describe(engine::Fields<MailManager>& fields) {
  fields.Base<core::SingletonBase>();
  fields.Optional("versionLetterViews", &MailManager::versionLetterViews);
}

void MailManager::AwakeSingletone() {
  // The subscription is made only here, so the authorization manager must already exist when this
  // one awakes; otherwise no sign-in leads to version letters.
  if (const engine::Ref<AuthorizationManager> authorization = AuthorizationManager::Instance()) {
    authorization->OnSignInSuccess.Add(this, &MailManager::SignIn);
  }
}

void MailManager::Start() { StartRoutine(WaitForSave()); }

engine::Routine MailManager::WaitForSave() {
  co_await engine::Until(&SaveManager::IsInitialized);
  // One more frame passes after the save reports ready before letters may be added to it.
  co_await engine::NextFrame();
  isInitialized = true;
}

void MailManager::SignIn(const AuthorizationAccount* /*account*/) {
  // Each signal starts a routine of its own. Two sign-ins close together may both send, and the
  // key check in SendLetter drops the second copy.
  StartRoutine(SendVersionLetters());
}

engine::Routine MailManager::SendVersionLetters() {
  // Sign-in may finish before the save is ready, and SendLetter needs the save's mail. Once the
  // flag is set, this wait is over at once for later sign-ins.
  co_await engine::Until([this] { return isInitialized; });
  co_await engine::Seconds(kVersionLetterDelay);
  for (const VersionLetterView& entry : versionLetterViews) {
    if (entry.IsCurrentVersion()) SendLetter(entry.letterView.GetLetter());
  }
}

void MailManager::SendLetter(core::Letter newLetter) {
  core::Mail& mail = SaveManager::GetData().Mail();
  // The search covers the whole mail, including letters already read, so a version letter offered
  // again at the next sign-in is dropped without a save or a signal.
  if (std::ranges::find(mail, newLetter.TextKey(), &core::Letter::TextKey) != mail.end()) return;

  mail.Add(std::move(newLetter));
  SaveManager::Save(true, true);
  OnUpdateMail();
}

bool MailManager::ReadLetter(const core::Letter& letter) {
  if (letter.HasItems()) {
    const engine::Ref<player::PlayerManager> players = player::PlayerManager::Instance();
    const engine::Ref<player::PlayerInventory> inventory =
        players ? player::PlayerManager::Inventory() : nullptr;
    // The stacks are gathered first so that room is asked for all of them together. Testing them
    // one by one could grant half a letter and then refuse the rest.
    core::InfinityInventory items(0);
    for (const core::FastItem& stack : letter.Items()) items.AddItem(stack, true);
    // A missing player or inventory is refused in the same way as a full one, and the letter stays
    // unread.
    if (!inventory || !inventory->CanAddItems(items)) {
      core::EventBus::RaiseEvent<events::IMessageUIHandler>(
          [](events::IMessageUIHandler& panel) { panel.ShowMessagePanel("NoInventorySpace"); });
      return false;
    }
    inventory->AddItems(items);
  }
  if (!letter.QuestNameIsNull()) StartQuest(letter.QuestName());
  // Marked as read only after the items and the quest have been handed out, so the refusal above
  // leaves the letter to be tried again later.
  SaveManager::GetData().Mail().Read(letter);
  SaveManager::Save(true, true);
  OnUpdateMail();
  return true;
}

}  // namespace online
